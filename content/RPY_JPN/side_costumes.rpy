# Written by content/story/make_story.py; edit the scenes there, then run it.
# Side stories of the costumes. Each chapter moves its key on after its first line; the last
# chapter sets it back to 0.

# A day at the beach: a one-piece swimsuit under a long shirt.
label dlc_bikini_1:
    scene "BG_Corridor"
    show "A_smile"
    voice "bk1_01"
    エリン "明日、海に行こう！天気予報、快晴だって。"
    saveInt("dlc_bikini_progress", 2)
    "エリンが玄関に大きなビーチバッグを置いた。レジャーシート、日焼け止め、すいかまで入っている。"
    エリン "始発のバスに乗れば、九時前に着くよ。混む前に場所取りしよう。"
    menu:
        "すいかは重すぎない？":
            show "A_pout"
            エリン "海で食べるすいかがいちばんおいしいの。わたしが持つ！"
        "浮き輪も持っていこう。":
            show "A_laugh"
            エリン "いいね！物置にアヒルの浮き輪があるよ。空気はきみが入れてね。"
    show "A_default"
    エリン "水着の上には長いシャツをはおるね。日差しが強いと、肩がすぐ焼けちゃうから。"
    エリン "帽子と、お水もひとり二本。持ち物リストは冷蔵庫に貼っておいたよ。"
    show "A_smile"
    エリン "今夜は早く寝なきゃ。わくわくして眠れるかわからないけど。"

label dlc_bikini_2:
    scene "BG_Beach"
    music "shop_04"
    show "A_laugh_bikini"
    voice "bk2_01"
    エリン "海だー！波の音、聞こえる？"
    saveInt("dlc_bikini_progress", 3)
    "エリンは水着の上にゆったりした白いシャツをはおって、つばの広い帽子をかぶっている。"
    show "A_smile_bikini"
    エリン "日焼け止めはしっかりね！きみも首の後ろ、忘れずに塗って。"
    エリン "パラソルはあの岩の横に立てよう。風がましだから。"
    menu:
        "砂のお城を作ろう。":
            show "A_surprised_bikini"
            エリン "わあっ、波がお城の門を壊しちゃった！もう一回！"
            エリン "今度は溝を掘って、波をよけよう。作戦だよ。"
        "足だけつけてみよう。":
            show "A_laugh_bikini"
            エリン "冷たい！でも気持ちいい。指のあいだから砂が抜けていく。"
    show "A_smile_bikini"
    "お昼になって、シートの上ですいかを割った。赤い実がお日さまに光っている。"
    エリン "すいか持ってきた甲斐があったね。海風にあたりながら食べると最高。"
    エリン "種の飛ばしっこはだめだよ。隣のパラソルに子どもたちがいるから。"

label dlc_bikini_3:
    scene "BG_Beach"
    music "event_happy"
    show "B_sleepy_bikini"
    voice "bk3_01"
    エリン "日が沈む……一日があっという間だったね。"
    saveInt("dlc_bikini_progress", 0)
    "夕焼けが海をオレンジ色に染めている。風が冷えてきたのか、エリンがシャツの前をかき合わせた。"
    show "B_smile_bikini"
    エリン "肩、焼けてないよね？シャツ着てきてよかった。きみは鼻の頭が赤いよ。"
    エリン "帰りのバスでは、きっとふたりとも寝ちゃうね。降りるバス停はわたしが覚えておく。"
    エリン "今日撮った写真、リビングに貼ろうね。お城が崩れる直前のやつ。"
    voice "bk3_02"
    エリン "来年の夏も一緒に来ようね。約束！"

# A cosy dog-ears hoodie.
label dlc_doggy_1:
    scene "BG_Playroom"
    show "A_surprised"
    voice "dg1_01"
    エリン "友だちがプレゼントを送ってくれたんだけど……見て、犬の耳がついたフードのパジャマ！"
    saveInt("dlc_doggy_progress", 2)
    show "A_laugh"
    エリン "ふわふわだよ。カードには「冬はあったかくしてね」って書いてある。"
    エリン "着てみようかな？……いや、ちょっと恥ずかしいかも。"
    menu:
        "着てみて！":
            show "A_shy"
            エリン "笑っちゃだめだよ。約束ね。晩ごはんのあとに着替えてくる。"
        "寒い日に着たら？":
            show "A_smile"
            エリン "寒い日って、ちょうど今夜らしいよ。寝る前に着てみるね。"
    エリン "写真撮って送ってって。お礼も一緒に言わなきゃ。"

label dlc_doggy_2:
    scene "BG_Playroom"
    music "shop_01(main)"
    show "A_shy_doggy"
    voice "dg2_01"
    エリン "……じゃん。どう？変じゃない？"
    saveInt("dlc_doggy_progress", 3)
    "フードについたやわらかい耳が、エリンが首をかしげるたびにふわりと揺れる。"
    menu:
        "似合ってるよ。":
            show "A_laugh_doggy"
            エリン "えへへ、じゃあ今日は、わんこエリンね。わん！"
        "耳が動いてるみたい。":
            show "A_surprised_doggy"
            エリン "動かないよ！……たぶん。"
    show "A_smile_doggy"
    エリン "これ着てると、ソファでごろごろしたくなるね。"
    "エリンはソファの端に座って、ひざに毛布をかけ、リモコンを差し出した。"
    エリン "映画を一本見よう。選ぶのはきみ。怖いのはなしね。"
    エリン "友だちに送る写真は、映画のあとで撮ろう。今は楽すぎて立てない。"

label dlc_doggy_3:
    scene "BG_Bed"
    music "event_happy"
    show "B_sleepy_doggy"
    voice "dg3_01"
    エリン "ふわぁ……フードがあったかすぎて眠い。"
    saveInt("dlc_doggy_progress", 0)
    show "B_smile_doggy"
    エリン "友だちに写真を送ったら、ハートが十個返ってきた。"
    エリン "映画、途中から記憶がないの。主人公がどうなったか、明日教えて。"
    エリン "このパジャマ、冬のあいだずっと着るね。洗濯の日はちょっとさみしいかも。"
    voice "dg3_02"
    エリン "今日は遊んでくれてありがとう。わんこはもう寝るね。"

# A university friend's wedding: a dress for the day and a song to sing.
label dlc_dress_1:
    scene "BG_Bed"
    show "A_default"
    voice "dr1_01"
    エリン "大学の友だちが来週結婚するの！お祝いの歌を頼まれちゃった。"
    saveInt("dlc_dress_progress", 2)
    show "A_surprised"
    エリン "でも着ていく服がないの。ワンピース選ぶの、手伝ってくれる？"
    "ベッドの上に、ワンピースが三着並べてある。水色、薄いピンク、紺。"
    menu:
        "水色がいいと思う。":
            show "A_smile"
            エリン "水色！春の結婚式にぴったりだね。お庭でやる式なんだって。"
        "エリンが着たいもの。":
            show "A_shy"
            エリン "それがいちばん難しいんだよ？でもありがとう。じゃあ、水色にする。"
    show "A_default"
    エリン "白は花嫁さんの色だから避けて、スカートはひざ下。それがマナーなんだって。"
    エリン "歌の練習もしなきゃ。毎晩一回、聴いてくれる？"

label dlc_dress_2:
    scene "BG_Garden"
    music "event_happy"
    show "A_smile_dress"
    voice "dr2_01"
    エリン "どう？このドレス、ひざ下まであって気に入ってるの。"
    saveInt("dlc_dress_progress", 3)
    "屋外の結婚式場。招待客の間で、エリンが緊張した顔で楽譜を握っている。"
    show "A_sad_dress"
    エリン "声が震えたらどうしよう……一週間ずっと練習したのに。"
    menu:
        "いちばん前で聴いてるから。":
            show "A_smile_dress"
            エリン "うん。きみの顔を見ながら歌うね。"
        "間違えても大丈夫。":
            show "A_laugh_dress"
            エリン "それ聞いたら力が抜けた。いい意味でね！"
    "花のアーチの下で、エリンが最初のひとふしを歌った。少し震えた声が、すぐに澄んで広がった。"
    "歌が終わると、拍手がわき起こった。花嫁がエリンをぎゅっと抱きしめた。"
    show "A_shy_dress"
    エリン "花嫁さんが泣くから、わたしまで泣きそうだった。最後の音は、なんとかこらえたよ。"

label dlc_dress_3:
    scene "BG_Corridor"
    show "B_shy_dress"
    voice "dr3_01"
    エリン "やっと着いた……はあ、今日はすごく緊張した。"
    saveInt("dlc_dress_progress", 0)
    "エリンはパンプスを脱いで手に持ち、玄関の上がり口にぺたんと座った。"
    show "B_laugh_dress"
    エリン "あのね、ブーケもらっちゃった！花嫁さんがわたしに投げてくれたの。"
    エリン "受け取った人は、笑ってると幸せが来るんだって。だから今日は一日じゅう笑ってた。"
    show "B_smile_dress"
    エリン "友だちが言ってたの。歌を聴いてたら、大学のころを思い出したって。"
    voice "dr3_02"
    エリン "食卓の花瓶に飾ろう。今日は一緒に来てくれてありがとう。"

# The autumn festival: a witch costume she makes herself.
label dlc_witch_1:
    scene "BG_Playroom"
    show "A_smile"
    voice "wt1_01"
    エリン "今週末、町の秋祭りがあるんだって。仮装パレードもあるの！"
    saveInt("dlc_witch_progress", 2)
    "エリンが黒い布と段ボールを、リビングの床いっぱいに広げている。"
    menu:
        "何の仮装をするの？":
            show "A_laugh"
            エリン "魔女！帽子は手作りするの。マントは去年のカーテンで。"
        "帽子作り、手伝うよ。":
            show "A_smile"
            エリン "ありがとう！きみは星の飾りを切ってね。金色の折り紙はこれ。"
    show "A_default"
    エリン "商店街の会長さんが、子どもたちにお菓子を配る人を探してたの。わたし、手をあげちゃった。"
    show "A_laugh"
    エリン "とがらせて、もっととがらせて……できた！どう、魔女っぽい？"

label dlc_witch_2:
    scene "BG_Street"
    music "event_04"
    show "A_laugh_witch"
    voice "wt2_01"
    エリン "じゃじゃーん！お祭りの魔女エリン、登場！"
    saveInt("dlc_witch_progress", 3)
    "通りごとにかぼちゃのランタンが灯り、子どもたちがお菓子のかごを持って走り回っている。"
    show "A_smile_witch"
    エリン "子どもたちにお菓子を配る係なの。呪文は『あまくなあれ』。"
    "小さなおばけの仮装をした子がかごを差し出すと、エリンはひざを曲げて目の高さを合わせた。"
    menu:
        "こっちにも呪文かけて。":
            show "A_shy_witch"
            エリン "あまくなあれ、えいっ！……お菓子、もうひとつあげる。大人用ね。"
        "帽子がいちばんかっこいい。":
            show "A_laugh_witch"
            エリン "でしょ？星の飾りを切ってくれた人のおかげだよ。"
    show "A_smile_witch"
    エリン "かご、もう半分空になっちゃった。パレードが始まる前に配り終えよう。"

label dlc_witch_3:
    scene "BG_DiningRoom"
    show "B_smile_witch"
    voice "wt3_01"
    エリン "お祭りおしまい！かぼちゃのスープ作っておいたよ。魔女の特製スープ。"
    saveInt("dlc_witch_progress", 0)
    show "B_laugh_witch"
    エリン "仮装パレードで『いちばんやさしい魔女賞』もらっちゃった！"
    エリン "賞品は、町のパン屋さんの食パン券。パン屋のご主人が、今度こねるところを見せてくれるって。"
    show "B_smile_witch"
    エリン "帽子は玄関のフックに掛けておこう。来年までつぶれないように。"
    voice "wt3_02"
    エリン "来年はきみも一緒に仮装しよう。黒猫とかどう？"

# The church concert: a long blue choir robe with a white collar.
label dlc_sister_1:
    scene "BG_Playroom"
    show "A_default"
    voice "ss1_01"
    エリン "近所の教会の聖歌隊に入ったの。来月、小さな音楽会があるんだって。"
    saveInt("dlc_sister_progress", 2)
    show "A_shy"
    エリン "練習、聴いてくれる？まだ高い音が不安なの。"
    menu:
        "もちろん。":
            show "A_smile"
            エリン "ありがとう。じゃあ、ららら……"
        "一緒に発声練習しよう。":
            show "A_laugh"
            エリン "いいね！あ、え、い、お、う！"
    "リビングにエリンの歌声が響く。最後の高い音で、少しかすれた。"
    show "A_pout"
    エリン "またあそこでかすれた。息をもっと長く吸わなきゃ。"
    show "A_default"
    エリン "音楽会の日は聖歌隊の服を着るんだって。足首まである青い服に、白い襟がついてるの。"

label dlc_sister_2:
    scene "BG_Street"
    music "event_04"
    show "A_shy_sister"
    voice "ss2_01"
    エリン "聖歌隊の服、どう？袖が長いから、楽譜をめくるとき気をつけなきゃ。"
    saveInt("dlc_sister_progress", 3)
    "教会の前の階段に、団員たちが集まっている。鐘の音が夕空に響く。"
    play "sfx_chime"
    show "A_sad_sister"
    エリン "手が震える……楽譜が揺れてるのがわかるくらい。"
    menu:
        "練習どおりにやれば大丈夫。":
            show "A_smile_sister"
            エリン "うん。毎日聴いてくれたもんね。きみを信じる。"
        "終わったらおいしいもの食べに行こう。":
            show "A_laugh_sister"
            エリン "それで元気出た。ラーメンの約束ね。"
    "音楽会は温かい拍手の中で終わった。高い音も、きれいに伸びていた。"

label dlc_sister_3:
    scene "BG_Night"
    show "B_smile_sister"
    voice "ss3_01"
    エリン "できた！高い音、聴いてた？"
    saveInt("dlc_sister_progress", 0)
    show "B_laugh_sister"
    エリン "指揮者の先生が、次のクリスマスの音楽会でソロを任せてくれるって。"
    エリン "ソロだって。考えただけで足がすくむ。でも、やってみる。"
    show "B_shy_sister"
    エリン "この服は教会に返さなきゃいけないから、ちょっと残念。写真、一枚だけ撮って。"
    voice "ss3_02"
    エリン "いちばん前の列にきみがいたから、最後まで歌えたよ。ありがとう。"
