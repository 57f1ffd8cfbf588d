# Written by content/story/make_story.py; edit the scenes there, then run it.
# Extra dialogues 20-41: calm talks, 20-26 while the two are getting used to each other,
# 27-36 as friends, 37-41 as two people who are very close.

label extra_dialogue_20:
    scene "BG_Corridor"
    show "B_default"
    エリン "靴箱のいちばん上の段、空けておいたよ。きみの靴はそこに置いて。"
    show "B_smile"
    エリン "傘立ては一緒に使おう。わたしのは黄色いの。"

label extra_dialogue_21:
    scene "BG_DiningRoom"
    show "A_default"
    エリン "冷蔵庫のこと、決めておこう。左の段がわたし、右がきみでどう？"
    menu:
        "いいよ、そうしよう。":
            show "A_laugh"
            エリン "じゃあ真ん中は共用の段ね。おいしいものはそこに置くこと。"
        "名前のシールも貼ろう。":
            show "A_smile"
            エリン "おっ、しっかりしてる。シールならわたしの引き出しにたくさんあるよ。"

label extra_dialogue_22:
    scene "BG_Playroom"
    show "B_shy"
    エリン "リモコンのことなんだけど、夜九時のドラマだけ、わたしに譲ってくれる？"
    show "B_laugh"
    エリン "そのかわり、週末の朝はきみの番。公平でしょ？"

label extra_dialogue_23:
    scene "BG_Corridor"
    show "A_default"
    エリン "夜遅く帰る日は、廊下の電気をつけておくね。"
    show "A_smile"
    エリン "真っ暗な家に帰るのって、思ったよりさみしいの。わたしも経験あるから。"

label extra_dialogue_24:
    scene "BG_DiningRoom"
    show "B_surprised"
    エリン "あれ、お皿洗ってくれたの？わたしの番だったのに。"
    show "B_smile"
    エリン "ありがとう。じゃあ明日とあさってはわたしがやるね。借りは返す主義なの。"

label extra_dialogue_25:
    scene "BG_Stair"
    show "A_default"
    エリン "階段の手すり、三段目のあたりがぐらぐらするの。つかまるとき気をつけて。"
    エリン "大家さんに言ってあるんだけど、来るって言ってもう二週間。"
    show "A_laugh"
    エリン "わたしたちで直したほうが早いかも。工具箱どこだっけ。"

label extra_dialogue_26:
    scene "BG_Playroom"
    show "B_shy"
    エリン "正直に言うとね、一緒に住むの、最初はちょっと緊張してた。"
    show "B_smile"
    エリン "でも思ったより気楽。きみがドアを静かに閉める人でよかった。"

label extra_dialogue_27:
    scene "BG_Playroom"
    show "A_smile"
    エリン "来月、引っ越し祝いしない？友だち何人か呼んで。"
    menu:
        "いいね、料理は一緒に作ろう。":
            show "A_laugh"
            エリン "じゃあまずメニュー会議ね。卵焼きは、今度こそ焦がさないから。"
        "ささやかに、ふたりでやろう。":
            show "A_shy"
            エリン "ふたりで引っ越し祝い？それもいいね。小さいケーキ、ひとつ買ってこよう。"

label extra_dialogue_28:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "きみの好きなおかず、もう全部覚えたよ。卵焼き、きんぴら、肉じゃが。"
    show "B_laugh"
    エリン "苦手なのはきゅうり。でしょ？顔に書いてあったよ。"

label extra_dialogue_29:
    scene "BG_Garden"
    show "A_default"
    エリン "うちの花壇、雑草がもうこんなに伸びてる。"
    show "A_laugh"
    エリン "週末、一時間だけ一緒に抜こう。終わったら冷たい麦茶ね。"

label extra_dialogue_30:
    scene "BG_Corridor"
    show "B_laugh"
    エリン "玄関にきみの傘とわたしの傘が並んでるの見ると、なんだか笑っちゃう。"
    if trace_ev2_1:
        エリン "夕立の日、傘ひとつにふたりで入って帰ったよね。肩が片方ずつびしょびしょだった。"
    elif trace_ev2_2:
        エリン "夕立の日、きみ、傘を貸して走って帰るって言ったでしょ。正直、ちょっと感動した。"
    show "B_shy"
    エリン "あの夕立の日から、出かけるときは傘があるか、ちゃんと確かめてるの。"

label extra_dialogue_31:
    scene "BG_Playroom"
    show "A_sleepy"
    エリン "映画の途中で寝ちゃったら、毛布だけかけて。起こさないでね。"
    show "A_smile"
    エリン "結末は明日の朝、きみが教えて。ネタバレしていいから。"

label extra_dialogue_32:
    scene "BG_DiningRoom"
    show "B_smile"
    エリン "今週末、一緒にぬか漬けを仕込んでみない？おばあちゃんに教わったやり方があるの。"
    show "B_laugh"
    エリン "味見はきみの担当ね。わたし、つい塩を足しちゃうから。"

label extra_dialogue_33:
    scene "BG_Stair"
    show "A_default"
    エリン "階段の踊り場のここ、午後の日がいちばん当たる場所なの。"
    show "A_smile"
    エリン "小さな椅子をふたつ置いて、読書コーナーにしようか？"

label extra_dialogue_34:
    scene "BG_Garden"
    show "B_laugh"
    エリン "庭の猫が、やっとわたしの手からおやつを食べたよ！"
    show "B_smile"
    エリン "三か月かかった。次はきみの番。ゆっくり近づくのがコツだよ。"

label extra_dialogue_35:
    scene "BG_Playroom"
    show "A_shy"
    エリン "おかえり。きみがいないと家が静かすぎて、ラジオつけてたんだ。"
    show "A_smile"
    エリン "もう消すね。今日はどうだった？"

label extra_dialogue_36:
    scene "BG_Corridor"
    show "B_smile"
    エリン "玄関に小さな黒板をかけたよ。お互いメモを残そう。"
    show "B_laugh"
    エリン "最初のメモはわたしが書いたよ。『牛乳買ってくる。低脂肪じゃないほう』。"

label extra_dialogue_37:
    scene "BG_Garden"
    show "A_smile"
    "花壇の前に、エリンがしゃがんでいる。ふたりで作った、あの花壇だ。"
    if trace_ev3_1:
        エリン "ひまわり見て。もうわたしの肩まで来てる。ほんとにわたしたちより大きくなりそう。"
    elif trace_ev3_2:
        エリン "いちごの花が散ったところに、青い実がついたよ。約束どおり、最初のいちごは半分こね。"
    else:
        エリン "わたしたちが植えたもの、ひとつも枯れずに育ったよ。すごくない？"
    show "A_shy"
    エリン "おばあちゃんの庭ほどじゃないけど、だんだんあの庭に似てきたな。"

label extra_dialogue_38:
    scene "BG_Bed"
    show "B_sleepy"
    エリン "今日はいい一日だった。特別なことは何もなかったけど、だからよかった。"
    show "B_smile"
    エリン "おやすみ。明日の朝は、わたしが先に起きてパンを焼くね。"

label extra_dialogue_39:
    scene "BG_DiningRoom"
    show "A_smile"
    エリン "カップをふたつ出すのが、もう手になじんじゃった。ひとつだけだと物足りないの。"
    show "A_laugh"
    エリン "きみのは青いの、わたしのは縁の欠けたやつ。欠けてるほうが愛着わくんだよね。"

label extra_dialogue_40:
    scene "BG_Stair"
    show "B_shy"
    エリン "階段を上がってくる足音だけで、きみだってわかるよ。"
    show "B_laugh"
    エリン "三段目がギッ、五段目がトン。毎回同じなんだもん。"

label extra_dialogue_41:
    scene "BG_Playroom"
    show "A_default"
    エリン "ふたりの写真、額に入れてリビングに飾ったよ。初めてケーキを焼いた日に撮ったやつ。"
    show "A_shy"
    エリン "鼻にクリームがついてるのは、見なかったことにして。"
    if trace_ev6_1:
        エリン "あの日きみ、お店で売ってるみたいって言ってくれたよね。あの言葉、今も手帳に書いてあるんだ。"
    elif trace_ev6_2:
        エリン "写真で見ても、ケーキ傾いてるね。きみの言うとおり、それも味かな。"
    show "A_smile"
    エリン "パン屋さんを開いたら、レジの横にこの写真を置くね。あそこから始まったから。"
