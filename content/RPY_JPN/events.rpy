# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The affection events: each one marks itself seen with its key.

label event_1:
    scene "BG_DiningRoom"
    music "shop_04"
    show "A_default"
    "夕方、キッチンから香ばしい匂いがしてきた。"
    voice "ev1_01"
    エリン "今日はふたりで初めての晩ごはん。わたしが作るね！"
    show "A_surprised"
    play "sfx_pop"
    エリン "あちっ！油がはねた。"
    menu:
        "大丈夫？冷たい水で冷やして。":
            show "A_shy"
            エリン "うん、平気。心配してくれてありがとう。"
        "代わりにひっくり返すよ。":
            show "A_smile"
            エリン "おっ、上手だね。わたしたち、いいチームかも。"
    show "A_laugh"
    エリン "卵焼き、ちょっと焦げちゃったけど、ふたりで食べるとおいしいね。"
    saveInt("event1", 1)
    voice "ev1_02"
    エリン "次は、きみの好きなもの作ってあげる。"

label event_2:
    scene "BG_Street"
    music "hitoriame"
    show "B_sad"
    "急に夕立が降り出した。バス停の屋根の下に、エリンが立っている。"
    voice "ev2_01"
    エリン "傘、忘れちゃった……あれ、きみも今帰り？"
    menu:
        "一緒に入ろう。":
            show "B_shy"
            エリン "傘ひとつにふたりじゃ狭いけど……ありがとう。"
        "傘貸すよ。走って帰るから。":
            show "B_pout"
            エリン "だめ、風邪ひくよ！一緒に入っていこう。"
    show "B_smile"
    "雨の音を聞きながら、ゆっくり家まで歩いた。"
    saveInt("event2", 1)
    voice "ev2_02"
    エリン "雨の日に歩くの、今日から好きになったよ。"

label event_3:
    scene "BG_Garden"
    music "shop_01(main)"
    show "A_smile"
    "週末の朝、エリンがスコップをふたつ持って庭に立っている。"
    voice "ev3_01"
    エリン "今日は花壇を作る日！手伝ってくれるよね？"
    show "A_default"
    エリン "おばあちゃんの家の庭は、花でいっぱいだったの。わたしもそんな庭がほしかったんだ。"
    menu:
        "ひまわりを植えよう。":
            show "A_laugh"
            エリン "いいね！夏にはわたしたちより背が高くなるよ。"
        "いちごを植えよう。":
            show "A_smile"
            エリン "食べられる花だね！最初のいちごは半分こね。"
    show "A_shy"
    エリン "泥だらけの手でハイタッチ！"
    saveInt("event3", 1)
    voice "ev3_02"
    エリン "来年の春が待ち遠しいな。きみと一緒に見たい。"

label event_4:
    scene "BG_Bed"
    music "event_sad"
    show "B_sleepy"
    "エリンが風邪をひいて、一日中部屋で寝ていた。"
    voice "ev4_01"
    エリン "こほっ……ごめん、今日の晩ごはん当番、わたしだったのに。"
    menu:
        "おかゆ作ってきたよ。":
            show "B_surprised"
            エリン "きみが作ったの？……あったかい。おいしい。"
        "薬と水、持ってきたよ。":
            show "B_smile"
            エリン "ありがとう。きみがいてくれて、本当によかった。"
    show "B_shy"
    エリン "具合が悪いときに誰かがそばにいてくれるの、本当に久しぶり。"
    saveInt("event4", 1)
    voice "ev4_02"
    エリン "早く治して、今度はわたしがおいしいもの作るね。"

label event_5:
    scene "BG_Night"
    music "event_04"
    show "A_smile"
    "近所の夜市に、提灯がずらりと灯っている。"
    voice "ev5_01"
    エリン "わあ、人がいっぱい！はぐれないように気をつけてね。"
    menu:
        "たい焼き食べよう。":
            show "A_laugh"
            エリン "わたしは頭から食べる派。きみは？"
        "風船買ってあげようか？":
            show "A_shy"
            エリン "子ども扱いしてる？……でも、ハートの形のがいいな。"
    show "A_default"
    エリン "あのね、実はきみがこの家に来るって聞いたとき、うまくやれるかすごく緊張してたんだ。"
    CompleteConfession(0)
    show "A_smile"
    エリン "でも今は、こうして一緒に夜市に来てるんだもんね。"
    saveInt("event5", 1)
    voice "ev5_02"
    エリン "今夜のこと、ずっと覚えてるね。"

label event_6:
    scene "BG_DiningRoom"
    music "shop_02"
    show "prop_cake"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 120, 360)
    show "B_smile"
    voice "ev6_01"
    エリン "じゃーん！初めてケーキを丸ごと焼いてみたよ。"
    "ちょっと傾いているけれど、いちごがぎっしりのったケーキだ。"
    menu:
        "お店で売ってるみたい。":
            show "B_shy"
            エリン "ほんと？……それ、実はいちばん言われたかった言葉なの。"
        "傾いてるのも味があるよ。":
            show "B_laugh"
            エリン "あはは、それはほめ言葉として受け取っておくね。"
    show "B_default"
    voice "ev6_02"
    エリン "わたし、いつか小さなパン屋さんを開きたいの。看板は[bakery]。誰にも言ってなかった。"
    CompleteConfession(1)
    show "B_smile"
    エリン "きみに話すのが初めて。応援してくれる？"
    hide "prop"
    saveInt("event6", 1)
    エリン "最初のお客さんは、きみで予約しておくね。"

label event_7:
    scene "BG_Stair"
    music "hitoriame"
    show "A_surprised"
    "夜遅く、急に家中の明かりが消えた。停電だ。"
    voice "ev7_01"
    エリン "きゃっ！真っ暗……どこにいるの？"
    menu:
        "ここにいるよ。手をつないで。":
            show "A_shy"
            エリン "うん……これでちょっと安心。"
        "ろうそく取ってくる。":
            show "A_default"
            エリン "一緒に行く！ひとりで残るのはいや。"
    show "A_sad"
    "ろうそくを一本はさんで、踊り場に並んで座った。"
    エリン "ひとりで暮らしてたころは、夜がすごく長かったの。静かなのが怖いときもあった。"
    CompleteConfession(2)
    show "A_smile"
    voice "ev7_02"
    エリン "でも今は、真っ暗でも平気。隣にきみがいるから。"
    saveInt("event7", 1)
    "しばらくして明かりは戻ったけれど、ふたりともしばらく立ち上がらなかった。"

label event_8:
    scene "BG_Corridor"
    music "event_sad"
    show "B_pout"
    "夜遅く玄関を開けると、廊下にエリンが立っていた。"
    voice "ev8_01"
    エリン "遅かったじゃない！連絡もないし……。"
    menu:
        "ごめん。スマホの電池が切れてた。":
            show "B_sad"
            エリン "そうだったんだ……何かあったのかと思った。"
        "待っててくれたの？":
            show "B_shy"
            エリン "ま、待ってたわけじゃないよ！……ちょっとだけ。"
    show "B_shy"
    エリン "実はね、きみの帰りが遅い日は、玄関の前を何度も行ったり来たりしてるの。"
    CompleteConfession(3)
    show "B_smile"
    voice "ev8_02"
    エリン "次から遅くなるときは絶対連絡してね。廊下の電気つけて待ってるから。"
    saveInt("event8", 1)
    エリン "おかえり。温かいお茶いれてあげる。"

label event_9:
    scene "BG_Playroom"
    music "event_happy"
    show "prop_letter"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 140, 420)
    show "A_shy"
    voice "ev9_01"
    エリン "今日は、きみがこの家に来てちょうど一年の日だよ。"
    "エリンが水色の封筒を差し出した。丁寧な字で書かれた手紙だ。"
    menu:
        "今読んでもいい？":
            show "A_surprised"
            エリン "目の前で読まれるのは恥ずかしいよ！……でも、うん。"
        "こっちも用意したものがあるんだ。":
            show "A_laugh"
            エリン "ほんと？同じこと考えてたんだね。"
    hide "prop"
    show "A_default"
    voice "ev9_02"
    エリン "伝えたいことはひとつだけ。きみと過ごす毎日が好き。これからもずっと一緒にいたい。"
    CompleteConfession(4)
    show "A_smile"
    saveInt("event9", 1)
    エリン "返事はゆっくりでいいよ。待ってるから。"
