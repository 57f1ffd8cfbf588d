# The first visit: a sunny morning in Mirel's room.

label intro:
    scene "bg_day"
    music "music_room_day"
    "창문 너머로 아침 햇살이 가득 쏟아진다."
    play "sfx_knock"
    "똑똑. 문을 두드리자 안에서 콩콩 발소리가 다가온다."
    show "mirel_surprised"
    voice "mirel_v_surprise"
    미렐 "어? 벌써 왔어? 아직 머리도 다 못 말렸는데!"
    show "mirel_smile"
    voice "mirel_v_hello"
    미렐 "흠흠, 다시 할게. 어서 와! [room]에 온 걸 환영해!"
    "[heroine]은 \[이름] 칸이 비어 있는 방문 명패를 가리키며 웃었다."
    미렐 "이사 온 지 벌써 일주일인데, 아직 명패도 못 채웠지 뭐야."
    menu:
        "내가 이름을 써 줄까?":
            show "mirel_shy"
            미렐 "정말? 그럼 나중에 제일 예쁜 글씨로 부탁할게."
        tea "차부터 한잔 마시자.":
            jump tea_time
        "비밀 이야기를 들려줘." if False:
            미렐 "그건 우리가 조금 더 친해지면 말해 줄게."
        "방을 둘러본다." if True:
            미렐 "마음껏 구경해. 창가에 있는 [flower] 화분이 내 자랑이야."
    saveInt("intro", 1)
    saveBool("met_mirel", True)
    미렐 "앞으로 자주 놀러 와. 약속이야!"
    return

label tea_time:
    미렐 "마침 물을 끓여 뒀거든. 잠깐만 기다려!"
    show "teacup"
    setPivot("prop", "BottomCenter")
    setAnchor("prop", "BottomLeft")
    setSize("prop", 180, 150)
    setPosition("prop", 200, 540)
    show "mirel_smile"
    play "sfx_pop"
    미렐 "벌써 [cups]잔째인데, 아직도 찻잎 양을 잘 못 맞추겠어."
    "따뜻한 김이 모락모락 피어오른다."
    hide "teacup"
    미렐 "후후, 맛있게 마셔 줘서 고마워."
