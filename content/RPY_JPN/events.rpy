# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The affection events: each one marks itself seen with its key, and its menu keeps the choice
# (trace_evN = 1, 2 in the order written) for the ending to recall.

# A week after moving in: the first dinner cooked together.
label event_1:
    scene "BG_DiningRoom"
    music "shop_04"
    show "A_default"
    "引っ越して一週間目の夕方。キッチンから、ごま油のいい匂いがしてくる。"
    voice "ev1_01"
    エリン "ちょうどよかった。今日はふたりで食べる初めての晩ごはん。わたしが作るね！"
    "まな板の横に、卵が六つと長ねぎが一本、豆腐がひと丁並んでいる。"
    エリン "献立は卵焼きとお味噌汁。ひとり暮らし三年目の自信作だよ。"
    show "A_surprised"
    play "sfx_pop"
    エリン "あちっ！油がはねた。"
    menu:
        "大丈夫？すぐ水で冷やして。":
            saveInt("trace_ev1", 1)
            show "A_shy"
            エリン "うん、ちょっとはねただけ。……そんなに心配そうな顔しないで。"
            エリン "蛇口をひねるの、わたしより早かったね。ありがとう。"
        "フライ返し貸して。巻いてみる。":
            saveInt("trace_ev1", 2)
            show "A_smile"
            エリン "おっ、手首の返しがうまい。料理、けっこうするんだ？"
            エリン "じゃあお味噌汁はわたし、卵はきみ。今日からキッチンチームね。"
    show "A_default"
    "食卓にお箸が二膳並んだ。卵焼きの端っこが、少し焦げている。"
    エリン "焦げたところはこっちにちょうだい。作った人の特権だから。"
    show "A_laugh"
    エリン "いただきます！……うん、お味噌汁がちょっと濃いかも。でも、おいしいでしょ？"
    エリン "ひとりのときは、流しの前で立ったまま済ませてたの。向かい合って食べると、味が違うね。"
    エリン "洗い物はじゃんけんで決めよう。負けたほうがやるの！"
    "じゃんけんはエリンの勝ち。それでもエリンはふきんを持って、隣でお皿を拭いてくれた。"
    saveInt("event1", 1)
    voice "ev1_02"
    エリン "次はきみの好きなものを作ろう。何が好きか、少しずつ教えてね。"

# A sudden shower at the bus stop, and one small umbrella.
label event_2:
    scene "BG_Street"
    music "hitoriame"
    show "B_sad"
    "帰り道、急に夕立が降り出した。バス停の屋根の下に、見慣れた後ろ姿がある。"
    voice "ev2_01"
    エリン "あっ、きみか！傘を忘れた日に限って、これだもん。"
    エリン "朝、空を見て大丈夫だと思ったの。完全にだまされた。"
    "かばんの中に折りたたみ傘がひとつ。ふたりで入るには、少し小さい。"
    menu:
        "一緒に入っていこう。":
            saveInt("trace_ev2", 1)
            show "B_shy"
            エリン "いいの？じゃあ、かばんは前に抱えるね。濡れないように。"
        "これ使って。走って帰るから。":
            saveInt("trace_ev2", 2)
            show "B_pout"
            エリン "なに言ってるの。この雨じゃ、家に着く前にびしょ濡れだよ。"
            エリン "傘はひとつ、人はふたり、帰る家は同じ。答えは決まってるでしょ。"
    show "B_default"
    "小さな傘の下、肩を並べて歩いた。傘の骨の先から、しずくがぽたぽた落ちる。"
    エリン "きみのほうの肩、濡れてるよ。傘、こっちに傾けすぎ。"
    エリン "子どものころは雨の日が苦手だったな。靴が濡れると、一日じゅう気持ち悪いでしょ。"
    show "B_smile"
    エリン "でも、こうしてゆっくり歩くと、雨の音が歌みたいに聞こえる。"
    scene "BG_Corridor"
    show "B_smile"
    "玄関に入ると、エリンがタオルを二枚持ってきた。"
    エリン "先に髪を拭いて。風邪ひいたら、わたしが看病することになるんだから。"
    saveInt("event2", 1)
    voice "ev2_02"
    エリン "雨の日に歩くの、今日からちょっと好きになったかも。"

# A Saturday in the yard: the flower bed, and her grandmother's garden.
label event_3:
    scene "BG_Garden"
    music "shop_01(main)"
    show "A_smile"
    "土曜の朝。エリンが軍手をはめて、スコップをふたつ持って庭に立っている。"
    voice "ev3_01"
    エリン "起きた？今日は花壇を作る日だよ。手伝ってくれるよね？"
    "塀の下の、草ぼうぼうの地面を、ふたりでならし始めた。"
    show "A_default"
    エリン "おばあちゃんの家の庭は、花でいっぱいだったの。春はチューリップ、夏はあさがお。"
    エリン "休みのたびに泊まりに行ってたの。土をいじる手がいちばんきれいな手だって、よく言われたな。"
    menu:
        "ひまわりを植えよう。":
            saveInt("trace_ev3", 1)
            show "A_laugh"
            エリン "いいね！夏にはわたしたちより背が高くなるよ。塀の向こうにあいさつしそう。"
        "いちごを植えよう。":
            saveInt("trace_ev3", 2)
            show "A_smile"
            エリン "花も見られて、実も食べられる！最初のいちごは半分こね。"
    show "A_default"
    "苗を植え終わるころには、お日さまが真上に来ていた。ふたりとも手が泥だらけだ。"
    エリン "水やりはわたしがやるね。きみは立て札を書いて。名前はきみが決めていいよ。"
    show "A_laugh"
    エリン "泥だらけの手でハイタッチ！……あ、きみの手まで泥がついちゃった。ごめん。"
    show "A_shy"
    エリン "おばあちゃんの庭が好きだったのは、花よりも、一緒に手入れする人がいたからなのかも。"
    saveInt("event3", 1)
    voice "ev3_02"
    エリン "来年の春が楽しみ。芽が出たら、いちばんにきみに知らせるね。"

# She catches a cold; the player looks after her.
label event_4:
    scene "BG_Bed"
    music "event_sad"
    show "B_sleepy"
    "朝からエリンが部屋から出てこない。ドアの向こうから、咳が聞こえる。"
    voice "ev4_01"
    エリン "こほっ……ごめん、今日の晩ごはん当番、わたしだったのに。"
    エリン "熱はちょっとだけ。ひと眠りすれば治るよ。"
    "額に前髪がはりついている。声がいつもより、ずっとかすれている。"
    menu:
        "おかゆ作ってきたよ。":
            saveInt("trace_ev4", 1)
            show "B_surprised"
            エリン "きみが作ったの？……塩加減、ちょうどいい。あったかい。"
            エリン "わたしのお味噌汁よりおいしいかも。ちょっとくやしい。"
        "薬と水、持ってきたよ。":
            saveInt("trace_ev4", 2)
            show "B_smile"
            エリン "ありがとう。コップ、支えてくれて助かった。手がちょっと震えてて。"
    show "B_sad"
    エリン "具合が悪いときに誰かがそばにいてくれるの、本当に久しぶり。"
    エリン "ひとりのときは、熱が出てもじっと寝てるだけだった。コンビニに行くのもひと苦労で。"
    show "B_sleepy"
    エリン "ねえ、眠るまでそこにいてくれる？話さなくていいから。"
    voice "ev4_02"
    エリン "治ったら、今度はわたしがおいしいもの作るね。約束。"
    saveInt("event4", 1)
    "椅子をベッドのそばに引き寄せて座った。エリンの寝息は、すぐに穏やかになった。"

# The night market (the shrine festival in the Japanese edition); confession 0.
label event_5:
    scene "BG_Night"
    music "event_04"
    show "A_smile"
    "近所の神社でお祭りがあった。参道に屋台の明かりがずらりと並んでいる。"
    voice "ev5_01"
    エリン "わあ、人がいっぱい！はぐれないように、わたしのそばにいてね。"
    エリン "匂いだけで、もうおなかすいてきた。何からにする？"
    menu:
        "たい焼き食べよう。":
            saveInt("trace_ev5", 1)
            show "A_laugh"
            エリン "わたしは頭から食べる派。きみはしっぽからなんだ。正反対だね。"
        "ヨーヨー釣り、やってみる？":
            saveInt("trace_ev5", 2)
            show "A_shy"
            エリン "子どもじゃないんだから。……でも、やる。ピンクのを狙うね。"
    show "A_default"
    "人混みを抜けて、境内の隅の石段に並んで座った。遠くからお囃子が聞こえる。"
    エリン "ねえ、ちょっと話してもいい？"
    show "A_shy"
    voice "ev5_02"
    エリン "きみがこの家に来るって聞いたとき、うまくやっていけるか、すごく不安だったの。"
    CompleteConfession(0)
    エリン "わたし、人見知りなんだ。最初の日、玄関で声が震えてたの、気づいてた？"
    show "A_smile"
    エリン "なのに今は、こうして一緒にお祭りを歩いてる。"
    エリン "あのころのわたしに教えてあげたいな。大丈夫、いい人が来るよって。"
    saveInt("event5", 1)
    voice "ev5_03"
    エリン "今夜のこと、ずっと覚えてるね。"

# Her first whole cake; confession 1: the bakery dream.
label event_6:
    scene "BG_DiningRoom"
    music "shop_02"
    show "prop_cake"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 120, 360)
    show "B_smile"
    voice "ev6_01"
    エリン "じゃーん！初めてホールケーキを焼いてみたよ。"
    "少し傾いているけれど、いちごがぎっしりのったショートケーキだ。"
    エリン "スポンジが片側だけふくらんじゃった。オーブンが古いせいかな。"
    menu:
        "お店で売ってるみたい。":
            saveInt("trace_ev6", 1)
            show "B_shy"
            エリン "ほんと？……それ、実はいちばん言われたかった言葉なの。"
        "傾いてるのも味があるよ。":
            saveInt("trace_ev6", 2)
            show "B_laugh"
            エリン "あはは、ほめ言葉としてもらっておく。名前は斜塔ケーキにしよう。"
    show "B_default"
    "エリンはケーキを切りかけて、ナイフを置いた。"
    エリン "花壇を作ったとき、おばあちゃんの話をしたよね。おばあちゃん、よくパンを焼いてたの。"
    エリン "わたしはオーブンの前にしゃがみこんで、パンがふくらむのを何時間でも眺めてた。"
    show "B_shy"
    voice "ev6_02"
    エリン "わたし、いつか小さなパン屋さんを開きたいの。看板は[bakery]。"
    CompleteConfession(1)
    voice "ev6_03"
    エリン "誰にも言ったことのない夢。話すのは、きみが初めて。"
    show "B_smile"
    エリン "おばあちゃん直伝の食パンと、季節ごとに変わるケーキをひとつ。メニューはもう決めてあるんだ。"
    hide "prop"
    saveInt("event6", 1)
    エリン "最初のお客さんは、きみで予約しておくね。お代は正直な感想ひとことでいいよ。"

# A power cut on a stormy night; confession 2: the long nights alone.
label event_7:
    scene "BG_Stair"
    music "hitoriame"
    show "A_surprised"
    "夜の十一時。窓の外が光ったと思ったら、家じゅうの明かりがいっせいに消えた。停電だ。"
    voice "ev7_01"
    エリン "きゃっ！真っ暗……どこにいるの？"
    menu:
        "ここだよ。手、つかまって。":
            saveInt("trace_ev7", 1)
            show "A_shy"
            エリン "うん……手、あったかい。ちょっと安心した。"
        "動かないで。ろうそく取ってくる。":
            saveInt("trace_ev7", 2)
            show "A_default"
            エリン "一緒に行く！ひとりで残るのはいや。引き出しの二段目にあるから。"
    "ろうそくを一本はさんで、踊り場に並んで座った。雨の音だけが聞こえる。"
    show "A_sad"
    エリン "……変なの。きみといると、思ったより怖くない。"
    voice "ev7_02"
    エリン "ひとりで暮らしてたころは、夜がすごく長かったの。静かなのが怖くて、テレビをつけたまま寝てた。"
    CompleteConfession(2)
    エリン "きみが来る前は、この家も広すぎて。部屋じゅうの電気をつけたまま過ごしてたんだ。"
    show "A_smile"
    voice "ev7_03"
    エリン "でも今は、真っ暗でも平気。隣にきみがいるから。"
    エリン "ろうそくが短くなるまで、もう少しこうしていよう。"
    saveInt("event7", 1)
    "しばらくして明かりは戻ったけれど、ふたりともなかなか立ち上がらなかった。"

# Home late without a word; confession 3: she waits by the door.
label event_8:
    scene "BG_Corridor"
    music "event_sad"
    show "B_pout"
    "夜中の十二時近くに玄関を開けた。廊下の明かりがついていて、エリンが立っていた。"
    voice "ev8_01"
    エリン "遅かったじゃない！連絡もつかないし……。"
    エリン "メッセージ、十件も送ったんだよ。既読にもならないし。"
    menu:
        "ごめん。スマホの電池が切れてた。":
            saveInt("trace_ev8", 1)
            show "B_sad"
            エリン "そうだったんだ……何かあったのかと思った。事故にでも遭ったんじゃないかって。"
        "待っててくれたの？":
            saveInt("trace_ev8", 2)
            show "B_shy"
            エリン "ま、待ってたわけじゃないよ！……ちょっとだけ。"
            エリン "……ううん、本当はけっこう待ってた。うそはつきたくない。"
    show "B_default"
    "エリンが玄関の横の椅子を指さした。座布団まで敷いてある。"
    show "B_shy"
    voice "ev8_02"
    エリン "実はね、きみの帰りが遅い日は、ここで玄関ばっかり見てるの。何度も行ったり来たりしながら。"
    CompleteConfession(3)
    エリン "鍵の音がして、やっと息ができるの。変でしょ？"
    show "B_smile"
    エリン "次から遅くなるときは、絶対連絡してね。ひとことでいいから。"
    voice "ev8_03"
    エリン "廊下の電気はつけておくね。きみが帰ってくるまで。"
    saveInt("event8", 1)
    エリン "おかえり。あったかいほうじ茶、いれてあげる。"

# One year in the house: a letter; confession 4: she wants to stay together.
label event_9:
    scene "BG_Playroom"
    music "event_happy"
    show "prop_letter"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 140, 420)
    show "A_shy"
    voice "ev9_01"
    エリン "今日で、きみがこの家に来てちょうど一年だよ。"
    "エリンが水色の封筒を差し出した。表に、丁寧な字で宛名が書いてある。"
    エリン "この一年のことを書いてみたの。書いてたら三枚になっちゃった。"
    menu:
        "今読んでもいい？":
            saveInt("trace_ev9", 1)
            show "A_surprised"
            エリン "目の前で読まれるのは恥ずかしいよ！……でも、うん。ゆっくり読んで。"
        "実は、こっちも用意したものがあるんだ。":
            saveInt("trace_ev9", 2)
            show "A_laugh"
            エリン "ほんと？同じこと考えてたんだね。じゃあ、いっせーので開けよう！"
    hide "prop"
    show "A_default"
    "手紙には、初めての晩ごはんの焦げた卵焼きから、停電の夜のろうそくまで書いてあった。"
    エリン "書き終わって気づいたの。わたしの一年には、どこを見てもきみがいた。"
    show "A_shy"
    voice "ev9_02"
    エリン "伝えたいことはひとつだけ。きみと過ごす毎日が好き。これからも一緒にいたい。"
    CompleteConfession(4)
    エリン "返事は今じゃなくていいよ。春が来たら、そのとき聞かせて。"
    show "A_smile"
    saveInt("event9", 1)
    voice "ev9_03"
    エリン "今夜は一周年の特別メニューだよ。何が食べたい？"
