# Written by content/story/make_story.py; edit the scenes there, then run it.
# The affection events: each one marks itself seen with its key, and its menu keeps the choice
# (trace_evN = 1, 2 in the order written) for the ending to recall.

# A week after moving in: the first dinner cooked together.
label event_1:
    scene "BG_DiningRoom"
    music "shop_04"
    show "A_default"
    "이사 온 지 일주일째 되는 저녁. 부엌에서 참기름 냄새가 솔솔 풍긴다."
    voice "ev1_01"
    엘린 "마침 잘 왔다. 오늘은 우리가 같이 먹는 첫 저녁이야. 내가 차릴게!"
    "도마 옆에 달걀 여섯 개와 대파 한 단, 두부 한 모가 나란히 놓여 있다."
    엘린 "메뉴는 계란말이랑 된장찌개. 자취 삼 년 차의 자신작이야."
    show "A_surprised"
    play "sfx_pop"
    엘린 "앗, 뜨거워! 기름이 튀었어."
    menu:
        "괜찮아? 얼른 찬물에 대.":
            saveInt("trace_ev1", 1)
            show "A_shy"
            엘린 "응, 살짝 튄 거라 괜찮아. ……그렇게 놀란 얼굴 하지 마."
            엘린 "수도꼭지 트는 게 나보다 빨랐어. 고마워."
        "뒤집개 줘. 내가 말아 볼게.":
            saveInt("trace_ev1", 2)
            show "A_smile"
            엘린 "오, 손목 쓰는 거 봐. 너 요리 좀 해 봤구나?"
            엘린 "그럼 찌개는 내가, 계란은 네가. 오늘부터 우리는 부엌 팀이야."
    show "A_default"
    "식탁에 수저 두 벌이 놓였다. 계란말이 끝이 조금 탔다."
    엘린 "탄 데는 내 쪽으로 줘. 이건 요리한 사람 몫이야."
    show "A_laugh"
    엘린 "자, 먹자! ……음, 찌개가 좀 짜다. 그래도 맛있지?"
    엘린 "혼자 먹을 땐 싱크대 앞에 서서 대충 먹었거든. 마주 앉으니까 밥맛이 다르다."
    엘린 "설거지는 가위바위보로 정하자. 진 사람이 하는 거야!"
    "가위바위보는 엘린이 이겼다. 그런데도 엘린은 행주를 들고 옆에서 그릇을 닦았다."
    saveInt("event1", 1)
    voice "ev1_02"
    엘린 "다음엔 네가 좋아하는 거 만들자. 뭘 좋아하는지 천천히 알려 줘."

# A sudden shower at the bus stop, and one small umbrella.
label event_2:
    scene "BG_Street"
    music "hitoriame"
    show "B_sad"
    "집에 오는 길에 소나기가 쏟아졌다. 버스 정류장 지붕 밑에 낯익은 뒷모습이 있다."
    voice "ev2_01"
    엘린 "아, 너구나! 하필 우산 안 가져온 날 이러네."
    엘린 "아침에 하늘 보고 괜찮겠다 싶었거든. 하늘한테 속았어."
    "가방 속에 접이식 우산이 하나 있다. 둘이 쓰기엔 조금 작다."
    menu:
        "같이 쓰고 가자.":
            saveInt("trace_ev2", 1)
            show "B_shy"
            엘린 "그래도 돼? 그럼 가방은 앞으로 멜게. 덜 젖게."
        "이거 써. 난 뛰어갈게.":
            saveInt("trace_ev2", 2)
            show "B_pout"
            엘린 "무슨 소리야. 이 비에 뛰면 집에 닿기 전에 흠뻑 젖어."
            엘린 "우산은 하나, 사람은 둘, 가는 집은 같아. 답은 정해져 있잖아."
    show "B_default"
    "작은 우산 아래 어깨를 나란히 하고 걸었다. 우산 끝에서 빗방울이 똑똑 떨어진다."
    엘린 "네 쪽 어깨 다 젖었잖아. 우산을 나한테 너무 기울이지 마."
    엘린 "어릴 땐 비 오는 날이 싫었어. 운동화가 젖으면 하루 종일 찝찝하잖아."
    show "B_smile"
    엘린 "그런데 이렇게 천천히 걸으니까, 빗소리가 꼭 노래 같다."
    scene "BG_Corridor"
    show "B_smile"
    "현관에 들어서자 엘린이 수건 두 장을 가져왔다."
    엘린 "머리부터 닦아. 감기 걸리면 내가 간호해야 하잖아."
    saveInt("event2", 1)
    voice "ev2_02"
    엘린 "비 오는 날 걷는 거, 오늘부터 조금 좋아졌어."

# A Saturday in the yard: the flower bed, and her grandmother's garden.
label event_3:
    scene "BG_Garden"
    music "shop_01(main)"
    show "A_smile"
    "토요일 아침. 엘린이 목장갑을 끼고 모종삽 두 개를 든 채 마당에 서 있다."
    voice "ev3_01"
    엘린 "일어났어? 오늘은 화단 만드는 날이야. 도와줄 거지?"
    엘린 "목장갑 하나 더 있어. 손 다치니까 꼭 끼고 해."
    "담장 밑, 잡초가 무성한 땅을 둘이서 고르기 시작했다."
    show "A_default"
    엘린 "우리 할머니 댁 마당엔 꽃이 가득했어. 봄엔 튤립, 여름엔 봉숭아."
    엘린 "방학마다 거기서 지냈거든. 할머니는 흙 만지는 손이 제일 예쁜 손이라고 하셨어."
    menu:
        "해바라기를 심자.":
            saveInt("trace_ev3", 1)
            show "A_laugh"
            엘린 "좋아! 여름이면 우리 키보다 커질 거야. 담장 너머로 인사하겠다."
        "딸기를 심자.":
            saveInt("trace_ev3", 2)
            show "A_smile"
            엘린 "꽃도 보고 열매도 먹고! 첫 딸기는 반씩 나눠 먹자."
    show "A_default"
    "모종을 다 심었을 땐 해가 머리 위에 와 있었다. 둘 다 손이 흙투성이다."
    엘린 "물은 내가 줄게. 너는 팻말 써 줘. 이름은 네가 붙이는 거야."
    "팻말에는 조금 삐뚤어진 글씨로 '우리 화단'이라고 적었다."
    엘린 "할머니도 화단마다 이름을 붙이셨어. 나도 따라 해 보고 싶었어."
    show "A_laugh"
    엘린 "흙 묻은 손으로 하이파이브! ……아, 네 손까지 흙 묻었다. 미안."
    show "A_shy"
    엘린 "할머니 마당이 좋았던 건, 꽃보다 같이 가꾸는 사람이 있어서였나 봐."
    saveInt("event3", 1)
    voice "ev3_02"
    엘린 "내년 봄이 기다려진다. 싹이 나면 제일 먼저 너한테 알려 줄게."

# She catches a cold; the player looks after her.
label event_4:
    scene "BG_Bed"
    music "event_sad"
    show "B_sleepy"
    "엘린이 아침부터 방에서 나오지 않았다. 문 너머로 기침 소리가 들린다."
    voice "ev4_01"
    엘린 "콜록…… 미안, 오늘 저녁 당번 내 차례였는데."
    엘린 "열은 조금밖에 안 나. 한숨 자고 나면 괜찮을 거야."
    "이마에 붙은 머리카락이 땀에 젖어 있다. 목소리가 평소보다 한참 가라앉았다."
    menu:
        "죽 끓여 왔어.":
            saveInt("trace_ev4", 1)
            show "B_surprised"
            엘린 "네가 끓였어? ……간이 딱 맞다. 따뜻해."
            엘린 "내 된장찌개보다 낫잖아. 좀 분하다."
        "약이랑 물 가져왔어.":
            saveInt("trace_ev4", 2)
            show "B_smile"
            엘린 "고마워. 컵 받쳐 줘서 살았다. 손이 좀 떨렸거든."
    "엘린이 이불을 턱밑까지 끌어올렸다."
    엘린 "방 지저분하지? 보지 마. 아픈 사람 방은 원래 이래."
    show "B_sad"
    엘린 "아플 때 누가 챙겨 주는 거, 정말 오랜만이야."
    엘린 "혼자 살 땐 아파도 그냥 참았거든. 편의점 가는 것도 큰일이었어."
    show "B_sleepy"
    엘린 "있잖아, 잠들 때까지만 거기 있어 줄래? 말 안 해도 돼."
    엘린 "어릴 때 아프면 할머니가 옛날이야기를 해 주셨어. 그게 제일 잘 듣는 약이었어."
    voice "ev4_02"
    엘린 "다 나으면, 이번엔 내가 맛있는 거 해 줄게. 약속."
    saveInt("event4", 1)
    "의자를 침대 옆으로 끌어다 앉았다. 엘린의 숨소리가 금세 고르게 바뀌었다."

# The night market (the shrine festival in the Japanese edition); confession 0.
label event_5:
    scene "BG_Night"
    music "event_04"
    show "A_smile"
    "동네 공원에 야시장이 섰다. 천막마다 노란 전구가 줄지어 켜져 있다."
    voice "ev5_01"
    엘린 "와, 사람 많다! 떨어지지 않게 내 옆에 꼭 붙어 있어."
    엘린 "냄새만 맡아도 벌써 배고파. 뭐부터 할까?"
    menu:
        "붕어빵 먹자.":
            saveInt("trace_ev5", 1)
            show "A_laugh"
            엘린 "나는 머리부터 먹는 파야. 넌 꼬리부터구나. 우리 정반대다."
        "풍선 하나 사 줄까?":
            saveInt("trace_ev5", 2)
            show "A_shy"
            엘린 "어린애 취급하는 거야? ……그럼 하트 모양으로 골라 줘."
    show "A_laugh"
    엘린 "다음은 사격! 인형 하나는 꼭 따 갈 거야."
    "엘린은 세 발 중 한 발을 맞혀, 손바닥만 한 곰 인형을 받았다."
    show "A_default"
    "사람들 틈을 빠져나와, 공원 끝 벤치에 나란히 앉았다. 멀리서 음악 소리가 들린다."
    엘린 "있잖아, 이런 얘기 해도 될까."
    show "A_shy"
    voice "ev5_02"
    엘린 "네가 이 집에 온다고 했을 때, 잘 지낼 수 있을까 엄청 떨렸어."
    CompleteConfession(0)
    엘린 "나 낯을 많이 가리거든. 첫날 현관에서 목소리 떨린 거, 눈치챘어?"
    엘린 "그래서 처음엔 일부러 말을 많이 했어. 조용해지면 어색할까 봐."
    show "A_smile"
    엘린 "그런데 지금은 이렇게 같이 야시장을 구경하고 있네."
    엘린 "그때 걱정하던 나한테 말해 주고 싶어. 괜찮다고, 좋은 사람이 온다고."
    saveInt("event5", 1)
    voice "ev5_03"
    엘린 "오늘 밤, 오래 기억할 거야."

# Her first whole cake; confession 1: the bakery dream.
label event_6:
    scene "BG_DiningRoom"
    music "shop_02"
    show "prop_cake"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 120, 360)
    show "B_smile"
    voice "ev6_01"
    엘린 "짠! 처음으로 홀케이크를 구워 봤어."
    "살짝 기울었지만, 딸기가 빼곡히 올라간 생크림 케이크다."
    엘린 "시트가 한쪽만 부풀었어. 오븐이 오래돼서 그런가 봐."
    menu:
        "가게에서 파는 것 같아.":
            saveInt("trace_ev6", 1)
            show "B_shy"
            엘린 "정말? ……그 말, 사실 제일 듣고 싶던 말이야."
        "기울어진 것도 매력이야.":
            saveInt("trace_ev6", 2)
            show "B_laugh"
            엘린 "아하하, 칭찬으로 받을게. 이름은 피사의 사탑 케이크로 하자."
    show "B_default"
    "엘린이 케이크를 자르려다 말고 칼을 내려놓았다."
    엘린 "화단 만들 때 할머니 얘기 했었지? 할머니가 빵을 자주 구우셨어."
    엘린 "나는 오븐 앞에 쪼그려 앉아서 빵이 부푸는 걸 몇 시간이고 구경했어."
    엘린 "할머니 빵은 늘 한쪽이 조금 탔는데, 그래도 세상에서 제일 맛있었어."
    show "B_shy"
    voice "ev6_02"
    엘린 "나, 언젠가 작은 빵집을 열고 싶어. 간판은 [bakery]."
    CompleteConfession(1)
    voice "ev6_03"
    엘린 "아무한테도 말 안 한 꿈이야. 너한테 처음 말하는 거야."
    "엘린이 무릎 위에서 두 손을 꼭 맞잡았다."
    엘린 "말하고 나니까 심장이 엄청 뛴다. 웃지 않아 줘서 고마워."
    show "B_smile"
    엘린 "할머니식 우유 식빵이랑, 계절마다 바뀌는 케이크 하나. 메뉴는 벌써 정했어."
    hide "prop"
    saveInt("event6", 1)
    엘린 "첫 손님은 너로 예약해 둘게. 값은 솔직한 감상 한마디면 돼."

# A power cut on a stormy night; confession 2: the long nights alone.
label event_7:
    scene "BG_Stair"
    music "hitoriame"
    show "A_surprised"
    "밤 열한 시, 창밖이 번쩍하더니 집 안의 불이 한꺼번에 꺼졌다. 정전이다."
    voice "ev7_01"
    엘린 "꺄! 깜깜해…… 너 어디 있어?"
    menu:
        "여기 있어. 내 손 잡아.":
            saveInt("trace_ev7", 1)
            show "A_shy"
            엘린 "응…… 손 따뜻하다. 이제 좀 안심된다."
        "움직이지 마. 초 가져올게.":
            saveInt("trace_ev7", 2)
            show "A_default"
            엘린 "같이 가! 혼자 남는 건 싫어. 서랍 두 번째 칸에 있어."
    "서랍에서 찾은 초에 성냥을 그었다. 작은 불빛 속에 엘린의 얼굴이 떠올랐다."
    엘린 "정전 신고는 했어. 복구까지 한 시간쯤 걸린대."
    "촛불 하나를 사이에 두고 계단참에 나란히 앉았다. 빗소리만 들린다."
    show "A_sad"
    엘린 "……이상하다. 너랑 있으니까 생각보다 안 무섭네."
    voice "ev7_02"
    엘린 "혼자 살 때는 밤이 참 길었어. 조용한 게 무서워서 텔레비전을 켜 놓고 잤어."
    CompleteConfession(2)
    엘린 "네가 오기 전엔 이 집도 너무 넓었어. 방마다 불을 다 켜 두고 지냈거든."
    엘린 "요즘은 네 방 문틈으로 불빛이 새어 나오면, 그것만으로 잠이 잘 와."
    show "A_smile"
    voice "ev7_03"
    엘린 "근데 지금은 깜깜해도 괜찮아. 옆에 네가 있으니까."
    엘린 "초가 다 녹을 때까지, 조금만 더 이렇게 있자."
    saveInt("event7", 1)
    "잠시 뒤 불이 다시 들어왔지만, 둘 다 한동안 일어나지 않았다."

# Home late without a word; confession 3: she waits by the door.
label event_8:
    scene "BG_Corridor"
    music "event_sad"
    show "B_pout"
    "자정이 다 되어 현관문을 열었다. 복도 불이 켜져 있고, 엘린이 서 있었다."
    voice "ev8_01"
    엘린 "늦었잖아! 연락도 안 되고……."
    엘린 "메시지를 열 개나 보냈어. 하나도 안 읽고."
    menu:
        "미안해. 휴대폰 배터리가 나갔어.":
            saveInt("trace_ev8", 1)
            show "B_sad"
            엘린 "그랬구나…… 무슨 일 생긴 줄 알았어. 사고라도 났나 하고."
        "기다렸어?":
            saveInt("trace_ev8", 2)
            show "B_shy"
            엘린 "기, 기다린 거 아니야! ……조금만 기다렸어."
            엘린 "아니, 사실은 많이. 거짓말은 안 할래."
    show "B_default"
    "엘린이 현관 옆 의자를 가리켰다. 방석까지 깔려 있다."
    엘린 "처음엔 신발 정리하는 척했어. 세 번째부터는 그냥 앉아서 기다렸어."
    show "B_shy"
    voice "ev8_02"
    엘린 "사실 네가 늦는 날엔 여기서 현관문만 보고 있어. 몇 번이나 왔다 갔다 하면서."
    CompleteConfession(3)
    엘린 "열쇠 소리가 나야 그제야 숨이 쉬어져. 이상하지?"
    엘린 "할머니 댁에서도 그랬어. 버스 정류장까지 나가서 할머니를 기다렸거든."
    show "B_smile"
    엘린 "다음부턴 늦으면 꼭 연락해. 한 줄이라도 좋아."
    voice "ev8_03"
    엘린 "복도 불은 켜 놓을게. 네가 들어올 때까지."
    "엘린이 가방을 받아 들어 신발장 위에 올려 두었다."
    saveInt("event8", 1)
    엘린 "어서 와. 따뜻한 보리차 끓여 줄게."

# One year in the house: a letter; confession 4: she wants to stay together.
label event_9:
    scene "BG_Playroom"
    music "event_happy"
    show "prop_letter"
    setAnchor("prop", "BottomLeft")
    setPosition("prop", 140, 420)
    show "A_shy"
    voice "ev9_01"
    엘린 "오늘, 네가 이 집에 온 지 딱 일 년 되는 날이야."
    엘린 "케이크는 안 샀어. 대신 이걸 준비했어."
    "엘린이 하늘색 봉투를 내민다. 겉봉에 또박또박 내 이름이 쓰여 있다."
    엘린 "일 년 동안 있었던 일을 쭉 써 봤어. 쓰다 보니 세 장이 됐어."
    menu:
        "지금 읽어도 돼?":
            saveInt("trace_ev9", 1)
            show "A_surprised"
            엘린 "앞에서 읽는 건 부끄러워! ……그래도, 응. 천천히 읽어."
        "나도 준비한 게 있어.":
            saveInt("trace_ev9", 2)
            show "A_laugh"
            엘린 "진짜? 우리 같은 생각 했구나. 그럼 동시에 열자. 하나, 둘!"
    hide "prop"
    show "A_default"
    "편지에는 첫 저녁의 탄 계란말이부터 정전 날 밤의 촛불까지 적혀 있었다."
    엘린 "다 쓰고 나서 알았어. 내 일 년 어디에나 네가 있더라."
    "엘린은 한참 창밖을 보다가, 천천히 고개를 돌렸다."
    show "A_shy"
    voice "ev9_02"
    엘린 "하고 싶은 말은 하나야. 너랑 보내는 하루하루가 좋아. 앞으로도 같이 있고 싶어."
    CompleteConfession(4)
    엘린 "대답은 지금 안 해도 돼. 봄이 오면, 그때 들려줘."
    엘린 "편지는 네가 가져. 나는 쓰면서 다 외워 버렸어."
    show "A_smile"
    saveInt("event9", 1)
    voice "ev9_03"
    엘린 "오늘 저녁은 일 년 기념 특별 메뉴야. 뭐 먹고 싶어?"
