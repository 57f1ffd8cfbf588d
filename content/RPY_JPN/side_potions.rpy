# Written by content/story/make_story.py; edit the scenes there, then run it.
# The potion side stories: three drinks from a friend's café, with silly labels.

# The pink one: a warm milk-and-strawberry drink; she falls asleep anyway.
label dlc_med_pink_1:
    scene "BG_DiningRoom"
    show "prop_potion_pink"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_smile"
    voice "pk1_01"
    エリン "カフェをやってる友だちが、新メニューだってくれたの。名前は『すやすやポーション』。"
    saveInt("dlc_med_pink_progress", 2)
    "ピンクの瓶の中で、温かいいちごミルクが揺れている。首にはリボンまで結んである。"
    エリン "味の感想を聞かせてって。メニューにのせるかどうか、わたしたち次第なんだって。"
    menu:
        "本当に眠くなるの？":
            show "A_laugh"
            エリン "まさか！ただのホットミルクでしょ。飲んでみるね。"
        "寝る前に飲みなよ。":
            show "A_smile"
            エリン "そうだね。でも、ちょっとだけ味見。"
    hide "prop"
    エリン "うん、甘い。いちごの味が濃いね。上にかかってるのはシナモンかな。"
    エリン "星五つのうち四つ。ひとつは、瓶がかわいすぎるから減点。"

label dlc_med_pink_2:
    scene "BG_Playroom"
    show "A_sleepy"
    voice "pk2_01"
    エリン "ふわぁ……おかしいな、まだ夕方なのに。"
    saveInt("dlc_med_pink_progress", 3)
    "エリンのまぶたがゆっくり下がってくる。頭が、ソファのクッションのほうへ傾いていく。"
    menu:
        "毛布かけてあげる。":
            show "A_shy"
            エリン "ありがとう……五分だけ。"
        "ポーションの効き目かな。":
            show "A_pout"
            エリン "違うよ、今日は買い物が多かったから……たぶん。"
    show "A_sleepy"
    エリン "五分たったら起こして。洗濯物、取りこまなきゃ……"
    "エリンは毛布を抱えて、すうすう眠ってしまった。洗濯物は、代わりに取りこんでおくことにした。"

label dlc_med_pink_3:
    scene "BG_Playroom"
    show "B_surprised"
    voice "pk3_01"
    エリン "えっ、もう夜九時？三時間も寝てた？"
    saveInt("dlc_med_pink_progress", 0)
    エリン "洗濯物までたたんである。……五分って言ったのに、ごめん。"
    show "B_laugh"
    エリン "友だちに聞いたら、ただのいちごミルクだって。わたしが疲れてただけみたい。"
    エリン "感想はこう送るね。「飲んだら三時間爆睡。効果バツグン」。"
    voice "pk3_02"
    エリン "でも、ぐっすり寝たからすっきり。そばにいてくれてありがとう。"

# The yellow one: a fizzy lemonade that sets off a fit of giggles.
label dlc_med_yellow_1:
    scene "BG_DiningRoom"
    show "prop_potion_yellow"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_default"
    voice "yl1_01"
    エリン "今度は黄色い瓶。名前は『にこにこポーション』。"
    saveInt("dlc_med_yellow_progress", 2)
    "ふたを開けると、レモンの香りがぱちぱちと弾けた。レモンソーダだ。"
    menu:
        "一緒に飲もう。":
            show "A_smile"
            エリン "いいね、乾杯！コップふたつ持ってくる。"
        "笑いがまん対決する？":
            show "A_laugh"
            エリン "それ得意だよ。絶対笑わないから。"
    hide "prop"
    エリン "くうっ、炭酸が鼻まで来た！"
    エリン "ううん、笑ってないよ。これは炭酸で涙が出ただけ。"

label dlc_med_yellow_2:
    scene "BG_Playroom"
    show "A_laugh"
    voice "yl2_01"
    エリン "ぷっ……あはは！なんでおかしいの？何もしてないのに！"
    saveInt("dlc_med_yellow_progress", 3)
    "エリンは、テレビの天気予報士のネクタイを見ただけで吹き出している。"
    menu:
        "真面目な顔をしてみる。":
            show "A_laugh"
            エリン "その顔がいちばんおかしい！あはは、お腹痛い！"
        "水を一杯渡す。":
            show "A_smile"
            エリン "ありがとう……ふう、ふう。ちょっと落ち着いた。……ぷっ。"
    エリン "ネクタイが傘の柄なの。明日は雨だって言いながら、傘を首に巻いてる。"
    エリン "笑いがまん対決は、わたしの負けでいいよ。"

label dlc_med_yellow_3:
    scene "BG_Garden"
    show "B_smile"
    voice "yl3_01"
    エリン "ふう、もう大丈夫。一時間くらい笑ってた気がする。"
    saveInt("dlc_med_yellow_progress", 0)
    "夕方の風にあたりに、庭に出た。エリンのほっぺたは、まだ赤い。"
    show "B_laugh"
    エリン "友だちが言うには、ただのレモンソーダだって。笑いはもともとわたしの中にあったみたい。"
    voice "yl3_02"
    エリン "でも、こんなに笑った日は久しぶり。一緒に笑ってくれてありがとう。"

# The clear one: "see-through" water and a magic trick.
label dlc_med_trans_1:
    scene "BG_Playroom"
    show "prop_potion_trans"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 160, 380)
    show "A_smile"
    voice "tr1_01"
    エリン "最後の瓶は透明なの。名前は『とうめいポーション』だって！"
    saveInt("dlc_med_trans_progress", 2)
    "瓶には何の色もない。どう見てもただの水だ。"
    menu:
        "それ、ただの水じゃない？":
            show "A_pout"
            エリン "しーっ！魔法を疑うと効かなくなるんだって。"
        "消えちゃったらどうするの？":
            show "A_laugh"
            エリン "心配しないで。晩ごはんのときには戻ってくるから。"
    hide "prop"
    エリン "じゃあ飲むよ。いち、にの、さん！"
    エリン "うーん……冷たい。まだ手が見えるね。ちょっと待ってて。"

label dlc_med_trans_2:
    scene "BG_Playroom"
    show "A_laugh"
    voice "tr2_01"
    エリン "ポーションが効いてきたみたい。目をつぶって十数えて！"
    saveInt("dlc_med_trans_progress", 3)
    hide "ellin"
    XXX "じゃーん！もうわたしのこと、見えないでしょ？"
    "声はカーテンの裏から聞こえてくる。カーテンの下から、ピンクの靴下がはみ出している。"
    menu:
        "靴下、見えてるよ？":
            XXX "あっ！靴下はポーションを飲まなかったみたい！"
        "どこ行ったんだろう？ぜんぜん見えないなあ。":
            XXX "ふふっ、大成功！とうめい人間エリンだよ。"
    "カーテンが少し揺れて、くすくす笑う声がもれてくる。"
    show "A_laugh"
    エリン "じゃーん、また現れた！どう、見事だったでしょ？"

label dlc_med_trans_3:
    scene "BG_Playroom"
    show "B_laugh"
    voice "tr3_01"
    エリン "実は最初から手品ごっこだったの。友だちが一緒にいたずらしようって。"
    saveInt("dlc_med_trans_progress", 0)
    エリン "瓶の三本とも、その友だちのアイデアなの。来週、カフェで手品のショーをやるんだって。"
    show "B_smile"
    エリン "だまされたふり、してくれたんでしょ？きみのほうが演技上手だったよ。"
    エリン "靴下は次から黒いのにするね。カーテンの色に合わせて。"
    show "B_shy"
    voice "tr3_02"
    エリン "今度は本物の手品を習ってくるね。最初のお客さんは、きみ。"
