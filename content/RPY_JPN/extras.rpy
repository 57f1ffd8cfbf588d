# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Extra dialogues
label extra_dialogue_0:
    scene "BG_Corridor"
    play "sfx_knock"
    "コンコン、と玄関をノックする音。"
    show "A_surprised"
    エリン "宅配かな！……あ、お隣のおばあちゃんがみかんをくれたよ。"
    show "A_smile"
    エリン "お礼に、明日クッキー焼いて持っていこう。"

label extra_dialogue_1:
    scene "BG_DiningRoom"
    play "sfx_pop"
    show "B_surprised"
    エリン "わっ、トースターからパンが飛び出した！"
    show "B_laugh"
    エリン "毎回びっくりしちゃう。わかってるのに。"

label extra_dialogue_2:
    scene "BG_Playroom"
    play "sfx_chime"
    "窓辺の風鈴が、風にちりんと鳴った。"
    show "A_smile"
    エリン "この音を聞くと、夏が来た気がするね。"

label extra_dialogue_3:
    scene "BG_Garden"
    show "B_surprised"
    エリン "見て、ちょうちょが洗濯物にとまってる。"
    show "B_smile"
    エリン "しーっ、飛んでいくまで、ちょっと待とう。"

label extra_dialogue_4:
    scene "BG_Corridor"
    play "sfx_door"
    "風で玄関のドアがバタンと閉まった。"
    show "A_surprised"
    エリン "びっくりした！ドアストッパー買ってこなきゃ。"

label extra_dialogue_5:
    scene "BG_DiningRoom"
    show "B_pout"
    エリン "うう、玉ねぎ切ってたら涙が出てきた。"
    show "B_laugh"
    エリン "悲しいんじゃないよ！玉ねぎのせい！"

label extra_dialogue_6:
    scene "BG_Playroom"
    "テレビで、明日の天気予報が流れている。"
    show "A_smile"
    エリン "明日は晴れだって。布団を干すのにぴったりだね。"

label extra_dialogue_7:
    scene "BG_Stair"
    show "B_sad"
    エリン "階段で靴下を片方拾ったんだけど、もう片方がないの。"
    show "B_laugh"
    エリン "靴下失踪事件だね。探偵ごっこしてみる？"

label extra_dialogue_8:
    scene "BG_Garden"
    show "A_smile"
    エリン "ミニトマトの最初の実が、赤くなったよ！"
    エリン "半分こしよう。はい、きみにひと口、わたしにひと口。"

label extra_dialogue_9:
    scene "BG_Playroom"
    show "B_sleepy"
    エリン "ソファがふかふかすぎて、起きられない……"
    show "B_laugh"
    エリン "ちょっと手、引っぱって。よいしょ！"

label extra_dialogue_10:
    scene "BG_DiningRoom"
    play "sfx_chime"
    "電子レンジが、チンと鳴った。"
    show "A_smile"
    エリン "昨日の残りのお餅、温めたよ。はちみつつけて食べよう。"

label extra_dialogue_11:
    scene "BG_Corridor"
    show "B_surprised"
    エリン "玄関にクモがいる！……すっごく小さいの。"
    show "B_smile"
    エリン "つぶさないで、外に逃がしてあげよう。紙コップ持ってくるね。"

label extra_dialogue_12:
    scene "BG_Playroom"
    show "A_default"
    エリン "ラジオから昔の歌が流れてる。お母さんが好きだった歌。"
    show "A_smile"
    エリン "一緒に歌うと、いつの間にか歌詞を全部思い出すの。"

label extra_dialogue_13:
    scene "BG_DiningRoom"
    show "B_pout"
    エリン "ジャムのふたが開かない……固すぎる。"
    "ふたを受け取ってひねると、ぽんと開いた。"
    show "B_laugh"
    エリン "わあ、力持ち！わたしが半分開けておいたおかげだけどね。"

label extra_dialogue_14:
    scene "BG_Garden"
    show "A_smile"
    エリン "風が気持ちよくて、洗濯物がもう乾いちゃった。"
    エリン "お日さまの匂いがするでしょ？この匂い、大好き。"

label extra_dialogue_15:
    scene "BG_Stair"
    show "B_surprised"
    エリン "二階の窓から虹が見える！早く来て！"
    show "B_smile"
    エリン "……もう薄くなっちゃった。でも一緒に見られてよかった。"

label extra_dialogue_16:
    scene "BG_Playroom"
    show "A_default"
    エリン "パズルの最後のひとピースがなくなっちゃった。"
    "ソファのクッションをめくると、小さなピースが出てきた。"
    show "A_laugh"
    エリン "あった！完成の栄誉はきみにあげる。"

label extra_dialogue_17:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "今日の晩ごはんは、くじ引きで決めよう。"
    エリン "……『冷蔵庫の残りもの』が出た。現実的だね。"

label extra_dialogue_18:
    scene "BG_Corridor"
    play "sfx_knock"
    "誰かが玄関をノックしている。"
    show "A_laugh"
    エリン "あ、それわたし。鍵を中に置いたまま出ちゃって。"

label extra_dialogue_19:
    scene "BG_Garden"
    show "B_sleepy"
    エリン "ベンチで日向ぼっこしてると、猫になった気分。"
    show "B_smile"
    エリン "きみも隣に座ってみて。あったかいよ。"

label extra_dialogue_20:
    scene "BG_Corridor"
    show "B_default"
    エリン "靴箱の上の段、空けておいたよ。きみのを置いて。"
    show "B_smile"
    エリン "必要なものがあったら、いつでも言ってね。"

label extra_dialogue_21:
    scene "BG_DiningRoom"
    show "A_default"
    エリン "冷蔵庫の左の段はわたし、右の段はきみ。それでいい？"
    show "A_laugh"
    エリン "もちろん、おいしいものは真ん中で分け合うの。"

label extra_dialogue_22:
    scene "BG_Playroom"
    show "B_shy"
    エリン "テレビのリモコンは共用ね。ケンカはなしだよ？"

label extra_dialogue_23:
    scene "BG_Corridor"
    show "A_default"
    エリン "夜遅く帰るときは、廊下の電気つけておくね。"
    show "A_smile"
    エリン "真っ暗な家に帰るのって、さみしいでしょ。"

label extra_dialogue_24:
    scene "BG_DiningRoom"
    show "B_surprised"
    エリン "あれ、お皿洗ってくれたの？ありがとう！"
    show "B_smile"
    エリン "次はわたしの番ね。"

label extra_dialogue_25:
    scene "BG_Stair"
    show "A_default"
    エリン "階段の手すり、ちょっとぐらぐらするから気をつけて。"
    show "A_smile"
    エリン "大家さんに直してって頼んでおいたよ。"

label extra_dialogue_26:
    scene "BG_Playroom"
    show "B_shy"
    エリン "一緒に住むの、最初は緊張したけど、思ったより楽だね。"

label extra_dialogue_27:
    scene "BG_Playroom"
    show "A_smile"
    エリン "来月、引っ越し祝いやろうか？友だち何人か呼んで。"
    show "A_laugh"
    エリン "メニューはわたしが決めるね。皿洗いは一緒に！"

label extra_dialogue_28:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "きみの好きなおかず、もう全部覚えたよ。"

label extra_dialogue_29:
    scene "BG_Garden"
    show "A_default"
    エリン "庭にひまわりを植えてみる？夏にはわたしくらいの背になるよ。"
    show "A_smile"
    エリン "種は半分ずつ植えようね。"

label extra_dialogue_30:
    scene "BG_Corridor"
    show "B_laugh"
    エリン "玄関にきみの傘とわたしの傘が並んでるの見ると、なんだか笑っちゃう。"

label extra_dialogue_31:
    scene "BG_Playroom"
    show "A_sleepy"
    エリン "映画観てて寝ちゃったら、毛布かけてね。"
    show "A_smile"
    エリン "かわりに、きみが寝たらわたしがかけてあげる。"

label extra_dialogue_32:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "今週末、一緒に漬物作ってみない？おばあちゃん直伝のレシピがあるの。"

label extra_dialogue_33:
    scene "BG_Stair"
    show "A_default"
    エリン "階段の踊り場のここ、いちばん日が当たるの。"
    show "A_smile"
    エリン "ここに小さな椅子、ふたつ置こうか？"

label extra_dialogue_34:
    scene "BG_Garden"
    show "B_laugh"
    エリン "庭の猫が、やっとわたしの手からおやつを食べたよ！"

label extra_dialogue_35:
    scene "BG_Playroom"
    show "A_shy"
    エリン "きみがいないと家が静かすぎて、ラジオつけてたんだ。"

label extra_dialogue_36:
    scene "BG_Corridor"
    show "B_smile"
    エリン "玄関に小さな黒板をかけたよ。お互いメモを残そう。"
    show "B_laugh"
    エリン "最初のメモは『牛乳買ってくる』ね。"

label extra_dialogue_37:
    scene "BG_Garden"
    show "A_smile"
    エリン "この家で迎える、二回目の春だね。"
    show "A_shy"
    エリン "三回目の春も、四回目の春も、一緒に迎えようね。"

label extra_dialogue_38:
    scene "BG_Bed"
    show "B_sleepy"
    エリン "今日はいい一日だった。おやすみ。また明日の朝ね。"

label extra_dialogue_39:
    scene "BG_DiningRoom"
    show "A_smile"
    エリン "カップをふたつ出すのが、もう癖になっちゃった。"

label extra_dialogue_40:
    scene "BG_Stair"
    show "B_shy"
    エリン "階段を上る足音だけで、きみだってわかるよ。"
    show "B_laugh"
    エリン "三段目のきしむ音まで、いつも同じなんだもん。"

label extra_dialogue_41:
    scene "BG_Playroom"
    show "A_smile"
    エリン "ふたりの写真、額に入れてリビングに飾ったよ。"
    show "A_shy"
    エリン "……よく撮れてるでしょ？"
