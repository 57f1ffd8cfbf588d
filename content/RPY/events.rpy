# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The affection events: each one marks itself seen with its key.

label event_1:
    scene "BG_DiningRoom"
    music "shop_04"
    show "A_default"
    "저녁 무렵, 부엌에서 고소한 냄새가 난다."
    voice "ev1_01"
    엘린 "오늘은 우리 첫 저녁 식사 날이야. 내가 요리할게!"
    show "A_surprised"
    play "sfx_pop"
    엘린 "앗, 뜨거워! 기름이 튀었어."
    menu:
        "괜찮아? 찬물에 대.":
            show "A_shy"
            엘린 "응, 괜찮아. 걱정해 줘서 고마워."
        "내가 뒤집을게.":
            show "A_smile"
            엘린 "오, 솜씨 좋은데? 우리 팀워크 괜찮다."
    show "A_laugh"
    엘린 "계란말이가 조금 탔지만, 둘이 먹으니까 맛있다."
    saveInt("event1", 1)
    voice "ev1_02"
    엘린 "다음엔 네가 좋아하는 거 만들어 줄게."

label event_2:
    scene "BG_Street"
    music "hitoriame"
    show "B_sad"
    "갑자기 소나기가 쏟아졌다. 버스 정류장 처마 밑에 엘린이 서 있다."
    voice "ev2_01"
    엘린 "우산을 안 가져왔어…… 어, 너도 지금 들어가는 길이야?"
    menu:
        "같이 쓰자.":
            show "B_shy"
            엘린 "우산 하나에 둘이면 좁을 텐데…… 그래도 고마워."
        "우산 빌려줄게. 난 뛰어갈게.":
            show "B_pout"
            엘린 "안 돼, 감기 걸려! 그냥 같이 쓰고 가."
    show "B_smile"
    "빗소리를 들으며 천천히 집까지 걸었다."
    saveInt("event2", 1)
    voice "ev2_02"
    엘린 "비 오는 날 걷는 거, 오늘부터 좋아졌어."

label event_3:
    scene "BG_Garden"
    music "shop_01(main)"
    show "A_smile"
    "주말 아침, 엘린이 모종삽을 두 개 들고 마당에 서 있다."
    voice "ev3_01"
    엘린 "오늘은 화단 만드는 날! 도와줄 거지?"
    show "A_default"
    엘린 "우리 할머니 집 마당엔 꽃이 가득했거든. 나도 그런 마당을 갖고 싶었어."
    menu:
        "해바라기를 심자.":
            show "A_laugh"
            엘린 "좋아! 여름엔 우리 키보다 커질 거야."
        "딸기를 심자.":
            show "A_smile"
            엘린 "먹을 수 있는 꽃이네! 첫 딸기는 반반이야."
    show "A_shy"
    엘린 "흙 묻은 손으로 하이파이브!"
    saveInt("event3", 1)
    voice "ev3_02"
    엘린 "내년 봄이 기다려진다. 너랑 같이 보고 싶어."

label event_4:
    scene "BG_Bed"
    music "event_sad"
    show "B_sleepy"
    "엘린이 감기에 걸려 하루 종일 방에 누워 있었다."
    voice "ev4_01"
    엘린 "콜록…… 미안, 오늘 저녁 당번 내 차례였는데."
    menu:
        "죽 끓여 왔어.":
            show "B_surprised"
            엘린 "네가 끓였어? ……따뜻하다. 맛있어."
        "약이랑 물 가져왔어.":
            show "B_smile"
            엘린 "고마워. 네가 있어서 정말 다행이야."
    show "B_shy"
    엘린 "아플 때 누가 챙겨 주는 거, 정말 오랜만이야."
    saveInt("event4", 1)
    voice "ev4_02"
    엘린 "빨리 나아서 이번엔 내가 맛있는 거 해 줄게."

label event_5:
    scene "BG_Night"
    music "event_04"
    show "A_smile"
    "동네 야시장에 등불이 줄지어 켜져 있다."
    voice "ev5_01"
    엘린 "와, 사람 많다! 손 놓치지 않게 조심해."
    menu:
        "붕어빵 먹자.":
            show "A_laugh"
            엘린 "나는 머리부터 먹는 파야. 너는?"
        "풍선 사 줄까?":
            show "A_shy"
            엘린 "어린애 취급하는 거야? ……그래도 하트 모양으로."
    show "A_default"
    엘린 "있잖아, 사실 처음 이 집에 네가 온다고 했을 때, 잘 지낼 수 있을까 많이 떨렸어."
    CompleteConfession(0)
    show "A_smile"
    엘린 "근데 지금은 이렇게 같이 야시장에 와 있네."
    saveInt("event5", 1)
    voice "ev5_02"
    엘린 "오늘 밤, 오래 기억할 거야."

label event_6:
    scene "BG_DiningRoom"
    music "shop_02"
    show "prop_cake"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 120, 360)
    show "B_smile"
    voice "ev6_01"
    엘린 "짠! 처음으로 케이크를 통째로 구워 봤어."
    "살짝 기울었지만, 딸기가 빼곡히 올라간 케이크다."
    menu:
        "가게에서 파는 것 같아.":
            show "B_shy"
            엘린 "정말? ……그 말, 사실 제일 듣고 싶던 말이야."
        "기울어진 것도 매력이야.":
            show "B_laugh"
            엘린 "아하하, 그건 칭찬으로 받을게."
    show "B_default"
    voice "ev6_02"
    엘린 "나, 언젠가 작은 빵집을 열고 싶어. 간판은 [bakery]. 아무한테도 말 안 했어."
    CompleteConfession(1)
    show "B_smile"
    엘린 "너한테 처음 말하는 거야. 응원해 줄 거지?"
    hide "prop"
    saveInt("event6", 1)
    엘린 "첫 손님은 너로 예약해 둘게."

label event_7:
    scene "BG_Stair"
    music "hitoriame"
    show "A_surprised"
    "밤늦게 갑자기 집 안의 불이 모두 꺼졌다. 정전이다."
    voice "ev7_01"
    엘린 "꺄! 깜깜해…… 너 어디 있어?"
    menu:
        "여기 있어. 손 잡아.":
            show "A_shy"
            엘린 "응…… 이제 좀 안심된다."
        "초 가져올게.":
            show "A_default"
            엘린 "같이 가! 혼자 남는 건 싫어."
    show "A_sad"
    "촛불 하나를 사이에 두고 계단참에 나란히 앉았다."
    엘린 "혼자 살 때는 밤이 참 길었어. 조용한 게 무서울 때도 있었고."
    CompleteConfession(2)
    show "A_smile"
    voice "ev7_02"
    엘린 "근데 지금은 깜깜해도 괜찮아. 옆에 네가 있으니까."
    saveInt("event7", 1)
    "잠시 뒤 불이 다시 들어왔지만, 둘 다 한동안 일어나지 않았다."

label event_8:
    scene "BG_Corridor"
    music "event_sad"
    show "B_pout"
    "늦은 밤 현관문을 열자, 엘린이 복도에 서 있었다."
    voice "ev8_01"
    엘린 "늦었잖아! 연락도 없고……."
    menu:
        "미안해. 휴대폰 배터리가 나갔어.":
            show "B_sad"
            엘린 "그랬구나…… 무슨 일 생긴 줄 알았어."
        "기다렸어?":
            show "B_shy"
            엘린 "기, 기다린 거 아니야! ……조금밖에."
    show "B_shy"
    엘린 "사실 네가 늦는 날엔 현관 앞을 몇 번이나 왔다 갔다 해."
    CompleteConfession(3)
    show "B_smile"
    voice "ev8_02"
    엘린 "다음부턴 늦으면 꼭 연락해. 복도 불 켜 놓고 기다릴게."
    saveInt("event8", 1)
    엘린 "어서 와. 따뜻한 차 끓여 줄게."

label event_9:
    scene "BG_Playroom"
    music "event_happy"
    show "prop_letter"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 140, 420)
    show "A_shy"
    voice "ev9_01"
    엘린 "오늘, 네가 이 집에 온 지 딱 일 년 되는 날이야."
    "엘린이 하늘색 봉투를 내민다. 또박또박 쓴 편지다."
    menu:
        "지금 읽어도 돼?":
            show "A_surprised"
            엘린 "앞에서 읽는 건 부끄러워! ……그래도, 응."
        "나도 준비한 게 있어.":
            show "A_laugh"
            엘린 "진짜? 우리 같은 생각 했구나."
    hide "prop"
    show "A_default"
    voice "ev9_02"
    엘린 "하고 싶은 말은 하나야. 너랑 보내는 하루하루가 좋아. 앞으로도 계속 같이 있고 싶어."
    CompleteConfession(4)
    show "A_smile"
    saveInt("event9", 1)
    엘린 "대답은 천천히 해도 돼. 기다릴게."
