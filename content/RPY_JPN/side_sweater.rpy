# Written by content/story/make_story.py; edit the scenes there, then run it.
label dlc_sweater_1:
    scene "BG_Corridor"
    show "A_default"
    エリン "朝の空気、けっこう冷たくなってきたね。クローゼットからニット出しちゃった。"
    saveInt("dlc_sweater_progress", 2)
    show "A_smile_sweater"
    "クリーム色のケーブルニットに濃いめのジーンズ、足首までの茶色いブーツ。エリンが玄関の鏡の前でくるりと回る。"
    エリン "去年の冬に古着屋さんで見つけたの。袖がちょっと長いけど、そのぶんあったかいんだ。"
    エリン "今日、公園でフリーマーケットやってるんだって。一緒に見に行かない？"
    menu:
        "いいね、行こう。":
            show "A_laugh_sweater"
            エリン "じゃあ、あったかい上着を着てきてね。風が強いんだって。"
        "寒いけど大丈夫？":
            show "A_pout_sweater"
            エリン "このニット着てるんだから平気だよ。心配しないで。"
    show "A_smile_sweater"
    エリン "エコバッグも持っていかなきゃ。何が見つかるかわからないもんね。"

label dlc_sweater_2:
    scene "BG_Street"
    music "event_happy"
    show "A_smile_sweater"
    エリン "わあ、思ったより人が多いね。あそこの古本のお店から見よう！"
    saveInt("dlc_sweater_progress", 3)
    "公園の遊歩道に沿って、レジャーシートや折りたたみテーブルが並んでいる。古いお皿、使い込まれた絵本、毛糸玉。"
    show "A_surprised_sweater"
    エリン "このマグカップ見て。持ち手がハートの形なの。百円だって！"
    menu:
        "二つ買って、ひとつずつ使おうよ。":
            show "A_shy_sweater"
            エリン "ひとつずつ？……うん、いいね。うちのテーブルに置こう。"
        "エリンに似合いそう。":
            show "A_laugh_sweater"
            エリン "マグカップが似合うなんて、初めて言われた。でも買っちゃう。"
    show "A_smile_sweater"
    "エリンは店番のおばさんとしばらく話し込んでから、新聞紙に包んだマグカップを大事そうに抱えて戻ってきた。"
    エリン "おばさん、おまけに毛糸もくれたの。のびた袖をこれで繕いなさいって。"

label dlc_sweater_3:
    scene "BG_Stair"
    show "A_smile_sweater"
    エリン "手、冷たいでしょ？ココア入れてきたよ。今日買ったマグカップで。"
    saveInt("dlc_sweater_progress", 0)
    "階段の踊り場の窓辺に並んで座る。夕日の色が、ニットの縄編み模様に落ちていく。"
    show "A_sleepy_sweater"
    エリン "あったかいもの飲んだら眠くなってきた。今日はたくさん歩いたもんね。"
    menu:
        "次のフリマも一緒に行こう。":
            show "A_smile_sweater"
            エリン "約束だよ。そのときは、きみのニットも探してあげる。"
        "袖、繕うの手伝うよ。":
            show "A_laugh_sweater"
            エリン "お裁縫できるの？じゃあ一緒にやろう。わたしが教えてあげる。"
    show "A_smile_sweater"
    エリン "今日はありがとう。このニットを着るたびに、今日のこと思い出しそう。"
