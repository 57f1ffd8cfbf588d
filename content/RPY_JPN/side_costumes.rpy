# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Side stories of the costumes. Each chapter moves its key on after its first line; the last
# chapter sets it back to 0.

# A day at the beach: summer swimwear with a cover-up.
label dlc_bikini_1:
    scene "BG_Corridor"
    show "A_smile"
    voice "bk1_01"
    エリン "明日、海に行こう！天気予報、快晴だって。"
    saveInt("dlc_bikini_progress", 2)
    "エリンが玄関に大きなビーチバッグを置いた。レジャーシート、日焼け止め、すいかまで入っている。"
    menu:
        "すいかは重すぎない？":
            show "A_pout"
            エリン "海で食べるすいかがいちばんおいしいの。わたしが持つ！"
        "浮き輪も持っていこう。":
            show "A_laugh"
            エリン "いいね！アヒルの浮き輪があるよ。"
    エリン "今日は早く寝なきゃ。わくわくして眠れるかわからないけど。"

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
    menu:
        "砂のお城を作ろう。":
            show "A_surprised_bikini"
            エリン "わあっ、波がお城の門を壊しちゃった！もう一回！"
        "足だけつけてみよう。":
            show "A_laugh_bikini"
            エリン "冷たい！でも気持ちいい。"
    show "A_smile_bikini"
    エリン "すいか持ってきた甲斐があったね。海風にあたりながら食べると最高。"

label dlc_bikini_3:
    scene "BG_Beach"
    music "event_happy"
    show "B_sleepy_bikini"
    voice "bk3_01"
    エリン "日が沈む……一日があっという間だったね。"
    saveInt("dlc_bikini_progress", 0)
    "夕焼けが海をオレンジ色に染めている。風が冷えてきたのか、エリンがシャツの前をかき合わせた。"
    show "B_smile_bikini"
    エリン "今日撮った写真、リビングに貼ろうね。"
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
    エリン "ふわふわだよ。着てみようかな？"
    menu:
        "着てみて！":
            show "A_shy"
            エリン "笑っちゃだめだよ。約束ね。"
        "寒い日に着たら？":
            show "A_smile"
            エリン "寒い日って、ちょうど今夜らしいよ。寝る前に着てみるね。"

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

label dlc_doggy_3:
    scene "BG_Bed"
    music "event_happy"
    show "B_sleepy_doggy"
    voice "dg3_01"
    エリン "ふわぁ……フードがあったかすぎて眠い。"
    saveInt("dlc_doggy_progress", 0)
    show "B_smile_doggy"
    エリン "友だちに写真を送ったら、ハートが十個返ってきた。"
    voice "dg3_02"
    エリン "今日は遊んでくれてありがとう。わんこはもう寝るね。"

# A friend's wedding: a dress for the day.
label dlc_dress_1:
    scene "BG_Bed"
    show "A_default"
    voice "dr1_01"
    エリン "大学の友だちが来週結婚するの！お祝いの歌を頼まれちゃった。"
    saveInt("dlc_dress_progress", 2)
    show "A_surprised"
    エリン "でも着ていく服がないの。ワンピース選ぶの、手伝ってくれる？"
    menu:
        "水色がいいと思う。":
            show "A_smile"
            エリン "水色！春の結婚式にぴったりだね。"
        "エリンが着たいもの。":
            show "A_shy"
            エリン "それがいちばん難しいんだよ？でもありがとう。"

label dlc_dress_2:
    scene "BG_Garden"
    music "event_happy"
    show "A_smile_dress"
    voice "dr2_01"
    エリン "どう？このドレス、ひざ下まであって気に入ってるの。"
    saveInt("dlc_dress_progress", 3)
    "屋外の結婚式場。招待客の間で、エリンが緊張した顔で楽譜を握っている。"
    show "A_sad_dress"
    エリン "声が震えたらどうしよう……"
    menu:
        "いちばん前で聴いてるから。":
            show "A_smile_dress"
            エリン "うん。きみの顔を見ながら歌うね。"
        "間違えても大丈夫。":
            show "A_laugh_dress"
            エリン "それ聞いたら力が抜けた。いい意味でね！"
    "歌が終わると、拍手がわき起こった。花嫁がエリンをぎゅっと抱きしめた。"

label dlc_dress_3:
    scene "BG_Corridor"
    show "B_shy_dress"
    voice "dr3_01"
    エリン "やっと着いた……はあ、今日はすごく緊張した。"
    saveInt("dlc_dress_progress", 0)
    show "B_laugh_dress"
    エリン "あのね、ブーケもらっちゃった！花嫁さんがわたしに投げてくれたの。"
    show "B_smile_dress"
    voice "dr3_02"
    エリン "食卓の花瓶に飾ろう。今日は一緒に来てくれてありがとう。"

# The autumn festival: a witch costume.
label dlc_witch_1:
    scene "BG_Playroom"
    show "A_smile"
    voice "wt1_01"
    エリン "今週末、町の秋祭りがあるんだって。仮装パレードもあるの！"
    saveInt("dlc_witch_progress", 2)
    "エリンが黒い布と段ボールを広げている。"
    menu:
        "何の仮装をするの？":
            show "A_laugh"
            エリン "魔女！帽子は手作りするの。"
        "帽子作り、手伝うよ。":
            show "A_smile"
            エリン "ありがとう！きみは星の飾りを切ってね。"
    エリン "とがらせて、もっととがらせて……できた！"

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
    menu:
        "こっちにも呪文かけて。":
            show "A_shy_witch"
            エリン "あまくなあれ、えいっ！……お菓子、もうひとつあげる。"
        "帽子がいちばんかっこいい。":
            show "A_laugh_witch"
            エリン "でしょ？星の飾りを切ってくれた人のおかげだよ。"

label dlc_witch_3:
    scene "BG_DiningRoom"
    show "B_smile_witch"
    voice "wt3_01"
    エリン "お祭りおしまい！かぼちゃのスープ作っておいたよ。魔女の特製スープ。"
    saveInt("dlc_witch_progress", 0)
    show "B_laugh_witch"
    エリン "仮装パレードで『いちばんやさしい魔女賞』もらっちゃった！"
    voice "wt3_02"
    エリン "来年はきみも一緒に仮装しよう。黒猫とかどう？"

# The church concert: a long choir robe.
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
    エリン "手が震える……"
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
    show "B_shy_sister"
    voice "ss3_02"
    エリン "いちばん前の列にきみがいたから、最後まで歌えたよ。ありがとう。"
