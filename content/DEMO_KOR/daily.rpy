# Everyday chats of the first affection group.

label dialogue_0_0:
    scene "bg_day"
    show "mirel_cozy_smile"
    미렐 "오늘은 뭐 하고 놀까?"
    if False:
        미렐 "비도 오는데 집에서 영화나 볼까?"
    elif True:
        미렐 "날씨가 이렇게 좋으니까 창문부터 활짝 열자."
    else:
        미렐 "음… 아무 생각도 안 나."
    while False:
        "[heroine]이 콧노래를 부르며 창문을 연다."
        play "sfx_chime"
        "창가의 풍경이 바람에 딸랑거린다."
    menu 10:
        "산책하러 나가자.":
            미렐 "좋아! 겉옷만 갈아입고 올게!"
            hide "mirel"
            "[heroine]이 옷장 쪽으로 쪼르르 달려간다."
            show "mirel_smile"
            move("mirel", 0, 40, "EaseOut", 300)
            미렐 "짠! 어때, 잘 어울려?"
            move("mirel", 0, 0, "EaseIn", 300)
        "여기서 수다나 떨자.":
            미렐 "그럼 요즘 읽는 책 이야기 들어 줄래? 주인공이 고양이거든."
            pass
    미렐 "너랑 있으면 시간이 정말 빨리 가."

label dialogue_0_1:
    scene "bg_day"
    show "mirel_closed"
    "어디선가 작은 콧노래가 들려온다."
    call hum_song
    show "mirel_surprised"
    미렐 "아, 듣고 있었어? 부끄럽게…"
    show "mirel_shy"
    "[heroine]이 \"쉿!\" 하고 손가락을 입술에 댄다."
    미렐 "방금 건 못 들은 걸로 해 줘."
    while True:
        menu:
            "한 곡만 더 불러 줘.":
                show "mirel_closed"
                call hum_song
                show "mirel_smile"
                미렐 "어때? 이번엔 좀 나았지?"
            "이제 충분해. 고마워.":
                미렐 "다음엔 같이 부르는 거야!"
                return

label hum_song:
    voice "dummyVoice"
    미렐 "랄라~ 라라라~"
    setScale("mirel", 1.05, "EaseInOut", 600)
    "노래에 맞춰 [heroine]의 몸이 살랑살랑 흔들린다."
    setScale("mirel", 1.0, "EaseInOut", 600)
