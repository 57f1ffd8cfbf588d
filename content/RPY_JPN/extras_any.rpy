# Written by content/story/make_story.py; edit the scenes there, then run it.
# Extra dialogues 0-19: small happenings around the house, met at any affection.

label extra_dialogue_0:
    scene "BG_Corridor"
    play "sfx_knock"
    show "A_surprised"
    "玄関でノックの音がした。ドアを開けると、お隣のおばあさんがみかんの袋を差し出していた。"
    show "A_smile"
    エリン "田舎からみかんが一箱届いたんだって。ひとりじゃ食べきれないからって、おすそわけ。"
    エリン "明日クッキーを焼いて、お返しに行こう。おばあさん、甘いものが好きなんだよ。"

label extra_dialogue_1:
    scene "BG_DiningRoom"
    play "sfx_pop"
    show "B_surprised"
    エリン "わっ、びっくりした！トースターがまたパンを放り投げた。"
    "飛び出した食パンが一枚、お皿の横に落ちた。"
    show "B_laugh"
    エリン "毎回わかってるのに、びっくりする。このトースター、力加減ができないんだよね。"
    エリン "落ちたのはわたしの。きれいに焼けたのはきみの。"

label extra_dialogue_2:
    scene "BG_Playroom"
    play "sfx_chime"
    show "A_smile"
    "窓辺に新しく吊るされたガラスの風鈴が、ちりんと鳴った。"
    エリン "今日、商店街で買ってきたの。風の向きで、音がちょっとずつ変わるんだよ。"
    show "A_default"
    エリン "ちょっと静かに聞いてみよう。……今のは高い音。"

label extra_dialogue_3:
    scene "BG_Garden"
    show "B_surprised"
    エリン "しーっ、動かないで。洗濯物にちょうちょがとまってる。"
    "白いちょうちょが、干したタオルの上で羽をゆっくり開いたり閉じたりしている。"
    show "B_smile"
    エリン "取りこむのは、ちょうちょが飛んでいってからにしよう。急がないし。"

label extra_dialogue_4:
    scene "BG_Corridor"
    play "sfx_door"
    show "A_surprised"
    "風で玄関のドアがバタンと閉まった。"
    エリン "びっくりした！窓を開けてると、いつもこうなの。"
    show "A_default"
    エリン "ドアストッパー、買ってこなきゃ。それまではこのレンガでしのごう。"

label extra_dialogue_5:
    scene "BG_DiningRoom"
    show "B_pout"
    エリン "うう、玉ねぎに負けた。目がしみる。"
    show "B_laugh"
    エリン "泣いてるんじゃないよ！誤解しないでね。"
    "エリンが目をぎゅっとつぶったまま、包丁の柄をこちらに向けた。"
    エリン "残り半分だけお願い。わたしはお肉を炒めるね。"

label extra_dialogue_6:
    scene "BG_Playroom"
    show "A_default"
    "テレビで明日の天気予報をやっている。画面いっぱいに晴れマーク。"
    show "A_smile"
    エリン "明日は晴れだって！布団を干すのにちょうどいいね。"
    エリン "早起きできたら、きみの布団も一緒に干しておくよ。"

label extra_dialogue_7:
    scene "BG_Stair"
    show "B_sad"
    エリン "階段で靴下を片っぽ拾ったんだけど、相方がいないの。"
    show "B_laugh"
    エリン "今月だけで三回目の行方不明。洗濯機が食べてるに違いないよ。"
    menu:
        "洗濯機の裏を探してみよう。":
            show "B_surprised"
            エリン "あった！ほこりだらけだけど見つかった。名探偵だね。"
        "左右ばらばらで履けばいいよ。":
            show "B_smile"
            エリン "おっ、それいいね。今日は、ばらばら靴下の日にしよう。"

label extra_dialogue_8:
    scene "BG_Garden"
    show "A_smile"
    エリン "ミニトマトの最初の実が、赤くなったよ！"
    "エリンが手のひらに小さなトマトをひとつのせて見せてくれた。"
    エリン "ひとつしかないから半分こね。これが今年の初収穫。"

label extra_dialogue_9:
    scene "BG_Playroom"
    show "B_sleepy"
    エリン "ソファが離してくれない……起きられない。"
    show "B_laugh"
    エリン "ちょっと手、引っぱって。いち、にの、よいしょ！"
    "手を引っぱると、エリンがよろけながら立ち上がった。"
    show "B_smile"
    エリン "助かった。ソファの誘惑って怖いね。"

label extra_dialogue_10:
    scene "BG_DiningRoom"
    play "sfx_chime"
    show "A_default"
    "電子レンジが、チンと鳴った。"
    show "A_smile"
    エリン "昨日の残りのお餅、温めたよ。やわらかくなった。"
    エリン "きなこにする？お醤油にする？"

label extra_dialogue_11:
    scene "BG_Corridor"
    show "B_surprised"
    エリン "玄関にクモ！……爪くらいの小さいの。"
    show "B_smile"
    エリン "つぶさないで、外に逃がしてあげよう。コップと紙、持ってくるね。"
    "紙に乗ったクモは、庭の草むらへ消えていった。"
    エリン "ばいばい。次は玄関じゃなくて、庭で会おうね。"

label extra_dialogue_12:
    scene "BG_Playroom"
    show "A_default"
    "ラジオから古い歌が流れてきた。"
    エリン "あ、この歌。お母さんが洗いものしながら、よく歌ってたやつ。"
    show "A_smile"
    エリン "タイトルは知らないのに、サビは全部覚えてる。不思議だよね。"

label extra_dialogue_13:
    scene "BG_DiningRoom"
    show "B_pout"
    エリン "ジャムのふたがびくともしない……"
    "瓶を受け取ってぐっとひねると、ぽんと音がしてふたが開いた。"
    show "B_laugh"
    エリン "わあ、開いた！……わたしが半分ゆるめておいたから、半分はわたしの手柄ね。"

label extra_dialogue_14:
    scene "BG_Garden"
    show "A_smile"
    エリン "風がいいから、洗濯物がもうからっと乾いてる。"
    エリン "お日さまの匂い、かいでみて。この匂いをかぐと、気分が上がるんだ。"
    "エリンが乾いたタオルをひと抱えにして、家の中へ入っていく。"

label extra_dialogue_15:
    scene "BG_Stair"
    show "B_surprised"
    エリン "二階の窓から虹が見える！早く早く！"
    "階段を駆け上がると、空の端に淡い虹がかかっていた。"
    show "B_smile"
    エリン "もう薄くなってきた。でも見られたね、ふたりで。"

label extra_dialogue_16:
    scene "BG_Playroom"
    show "A_default"
    エリン "千ピースのパズル、最後のひとつが見つからないの。"
    "ソファのクッションをめくると、水色のピースがひとつ出てきた。"
    show "A_laugh"
    エリン "あった！はめるのはきみね。見つけた人の特権だよ。"

label extra_dialogue_17:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "今日の晩ごはん、くじ引きで決めよう。一枚引いて。"
    "折りたたんだ紙を開くと『冷蔵庫の残りもの』と書いてあった。"
    show "B_laugh"
    エリン "それを引くとは。実は半分はそれだったの。"
    エリン "残り野菜でチャーハンにしよう。卵はきみが溶いてね。"

label extra_dialogue_18:
    scene "BG_Corridor"
    play "sfx_knock"
    "誰かが玄関のドアを、遠慮がちにノックしている。"
    show "A_laugh"
    エリン "わたし、わたし。鍵を中に置いたまま、ゴミ出しに出ちゃって。"
    show "A_smile"
    エリン "開けてくれてありがとう。じゃなきゃ庭で野宿するところだった。"

label extra_dialogue_19:
    scene "BG_Garden"
    show "B_sleepy"
    エリン "ベンチで日なたぼっこしてると、猫になった気分。"
    エリン "隣、空いてるよ。五分だけ一緒に座っていきなよ。"
    "並んで座ると、塀の上を本物の猫が一匹通っていった。"
    show "B_laugh"
    エリン "ほら、先輩のお出ましだよ。"
