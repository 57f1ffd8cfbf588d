# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Everyday talks, affection group 0: the first days in the house, two new housemates.

label dialogue_0_0:
    scene "BG_Corridor"
    show "A_default"
    "현관에 엘린의 운동화와 내 구두가 어색하게 나란히 놓여 있다."
    엘린 "신발장 오른쪽 칸 비워 뒀어. 네 거 거기 넣으면 돼."
    menu:
        "고마워. 금방 정리할게.":
            show "A_smile"
            엘린 "천천히 해도 돼. 나도 이사 온 날엔 한 달 동안 상자 위에서 살았어."
        "왼쪽 칸이 더 넓은데?":
            show "A_pout"
            엘린 "그건 내 장화 자리야. 비 오는 날엔 그게 제일 중요하거든."
    show "A_smile"
    엘린 "필요한 거 생기면 말해. 아직 서로 모르는 게 많으니까."

label dialogue_0_1:
    scene "BG_DiningRoom"
    show "B_surprised"
    "식탁 옆 창문 너머로 얼룩무늬 고양이가 담장 위를 걸어간다."
    엘린 "봤어? 쟤 매일 이 시간에 지나가. 이 동네 터줏대감인가 봐."
    show "B_smile"
    엘린 "이름이 없으면 섭섭하잖아. 우리가 하나 지어 줄까?"
    menu:
        "호떡. 색이 딱 그래.":
            saveInt("trace_talk1", 1)
            show "B_laugh"
            엘린 "호떡! 배 쪽이 노릇한 게 진짜 닮았다."
        "나비. 무난하게.":
            saveInt("trace_talk1", 2)
            show "B_smile"
            엘린 "나비, 좋다. 부르면 돌아볼 것 같은 이름이야."
    엘린 "이제 쟤는 우리 집 고양이 반쯤 된 거다. 밥은 안 주지만."

label dialogue_0_2:
    scene "BG_Playroom"
    show "A_default"
    "엘린이 거실 창가에서 마당의 나무를 바라보고 있다."
    if trace_q1_1:
        show "A_smile"
        엘린 "봄이 좋다고 했지? 저 나무, 봄에 꽃이 피면 네 자리에서 제일 잘 보여."
        menu:
            "그럼 봄엔 창가에서 아침 먹자.":
                saveInt("trace_q1", 1)
                엘린 "좋아. 의자 두 개 미리 갖다 놓을게."
            "사실 겨울도 좋아졌어.":
                saveInt("trace_q1", 2)
                show "A_laugh"
                엘린 "변심이 빠르네. 이 집 난방이 그렇게 좋았어?"
    elif trace_q1_2:
        show "A_smile"
        엘린 "겨울파라고 했잖아. 이 창가는 겨울에 햇볕이 제일 오래 머물러."
        menu:
            "그럼 겨울엔 여기서 낮잠 자야지.":
                saveInt("trace_q1", 2)
                엘린 "담요는 내가 빌려줄게. 두꺼운 걸로."
            "생각해 보니 봄이 더 좋아.":
                saveInt("trace_q1", 1)
                show "A_laugh"
                엘린 "뭐야, 창가 하나에 계절이 바뀌었네."
    else:
        voice "q01"
        엘린 "그러고 보니 물어본 적이 없네. 좋아하는 계절이 뭐야?"
        menu:
            "봄.":
                saveInt("trace_q1", 1)
                show "A_smile"
                엘린 "봄 좋지. 저 나무, 봄에 하얀 꽃이 피거든. 기대해."
            "겨울.":
                saveInt("trace_q1", 2)
                show "A_smile"
                엘린 "의외다. 그럼 첫눈 오는 날은 네가 제일 먼저 알려 줘."
    DoneQ(1)
    show "A_default"
    엘린 "하나 알았다. 같이 사는 사람 취향은 알아 둬야지."

label dialogue_0_3:
    scene "BG_Corridor"
    show "B_default"
    "복도 벽에 쓰레기 분리수거 요일표가 붙어 있다. 엘린의 글씨다."
    엘린 "이거 꼭 봐 둬. 화요일이 플라스틱, 목요일이 종이야."
    show "B_pout"
    엘린 "작년에 요일 헷갈려서 옆집 아주머니가 조용히 알려 주셨어. 엄청 민망했어."
    menu:
        "알람 맞춰 둘게.":
            show "B_smile"
            엘린 "오, 든든하다. 우리 집 분리수거 대장 해."
        "헷갈리면 엘린한테 물어볼게.":
            show "B_laugh"
            엘린 "나도 헷갈려서 붙여 놓은 거야. 같이 보자."

label dialogue_0_4:
    scene "BG_DiningRoom"
    show "A_default"
    "부엌 찬장 문을 하나씩 열어 보이며 엘린이 설명한다."
    엘린 "여기가 컵, 여기가 그릇. 맨 위 칸은 손이 안 닿아서 비어 있어."
    show "A_smile"
    엘린 "키 큰 사람이 들어왔으니까, 거기는 이제 네 칸 해."
    menu:
        "라면 넣어 둬도 돼?":
            show "A_laugh"
            엘린 "되지. 대신 내가 배고플 때 하나 꺼내 달라고 할 거야."
        "엘린 물건도 올려 줄게.":
            show "A_smile"
            엘린 "진짜? 그럼 크리스마스 장식 상자 부탁해. 일 년에 한 번 꺼내는 거야."

label dialogue_0_5:
    scene "BG_Playroom"
    show "B_shy"
    "소파 한쪽 끝에 엘린이 무릎을 모으고 앉아 있다. 반대쪽 끝이 비어 있다."
    엘린 "어, 앉아도 돼. 여기 같이 쓰는 소파잖아."
    엘린 "아직 좀 어색하다. 누가 거실에 같이 있는 게 오랜만이라."
    menu:
        "나도 그래. 천천히 익숙해지자.":
            show "B_smile"
            엘린 "응. 오늘은 이 정도 거리면 딱 좋은 것 같아."
        "텔레비전이라도 켤까?":
            show "B_laugh"
            엘린 "좋아. 조용한 것보다 뭐라도 떠드는 게 낫겠다."

label dialogue_0_6:
    scene "BG_Corridor"
    show "A_surprised"
    "계단 아래를 지나는데 바닥이 끼익 하고 크게 울렸다."
    엘린 "아, 거기 밟았구나. 세 번째 마루가 이 집에서 제일 시끄러워."
    show "A_smile"
    엘린 "밤에 물 마시러 갈 때는 그 칸만 건너뛰어. 나는 눈 감고도 해."
    menu:
        "한번 보여 줘.":
            show "A_laugh"
            "엘린이 발끝으로 폴짝 그 칸을 뛰어넘는다. 조금 자랑스러운 얼굴이다."
            엘린 "봤지? 이 년 동안 연습한 실력이야."
        "기름칠하면 조용해지지 않을까?":
            show "A_default"
            엘린 "해 봤는데 그때뿐이더라. 그래도 주말에 같이 한 번 더 해 볼까?"

label dialogue_0_7:
    scene "BG_DiningRoom"
    show "B_default"
    "식탁 위에 엘린의 노트북과 교정지 뭉치가 펼쳐져 있다."
    엘린 "아, 미안. 금방 치울게. 회사 일 조금 들고 왔어."
    엘린 "작은 출판사에서 그림책 만드는 일 해. 오타 찾는 게 내 담당이야."
    menu:
        "그림책이라니, 재밌겠다.":
            show "B_smile"
            엘린 "재밌어. 글자 수가 적어서 오타 하나가 엄청 크게 보이지만."
        "천천히 해. 나는 방에 있을게.":
            show "B_shy"
            엘린 "고마워. 다 하면 식탁 깨끗이 닦아 놓을게."

label dialogue_0_8:
    scene "BG_Playroom"
    show "A_default"
    "거실 한구석에 뚜껑이 닫힌 낡은 피아노가 있다."
    엘린 "그거 원래 이 집에 있던 거야. 조율을 안 해서 소리가 좀 삐뚤어."
    menu:
        "엘린은 칠 줄 알아?":
            show "A_shy"
            엘린 "학교 다닐 때 배운 한 곡만. 그것도 중간에 틀려."
        "한번 쳐 봐도 돼?":
            show "A_smile"
            "건반 하나를 누르자, 둥 하고 조금 낮은 소리가 났다."
            엘린 "거봐, 도가 아니라 도랑 시 사이쯤이지?"
    엘린 "언젠가 조율사 부르면 제대로 된 소리 들려줄게."

label dialogue_0_9:
    scene "BG_Corridor"
    show "B_smile"
    "엘린이 복도 화분에 물을 주다가 물뿌리개를 내려놓는다."
    엘린 "얘는 고무나무야. 이 집에서 나보다 오래 산 선배."
    엘린 "일주일에 한 번, 일요일에 물 줘. 잊어버리면 잎이 축 처져서 티가 나."
    menu:
        "내가 나눠서 맡을까?":
            show "B_laugh"
            엘린 "그럼 격주로 하자. 달력에 표시해 둘게."
        "선배한테 인사해야겠네.":
            show "B_laugh"
            엘린 "아하하, 잘 부탁드립니다, 해 봐. 잎이 흔들리면 받아 준 거야."

label dialogue_0_10:
    scene "BG_DiningRoom"
    show "A_sleepy"
    "이른 아침, 엘린이 머그잔을 두 손으로 감싸고 식탁에 앉아 있다."
    엘린 "좋은 아침…… 나 아침엔 말이 좀 느려. 이해해 줘."
    menu:
        "커피 더 타 줄까?":
            show "A_smile"
            엘린 "응…… 설탕 하나. 너 벌써 내 취향 외웠구나."
        "조용히 있을게.":
            show "A_smile"
            엘린 "고마워. 십 분만 지나면 사람 돼."
    show "A_default"
    엘린 "참, 오늘 나 늦게 와. 저녁은 먼저 먹어."

label dialogue_0_11:
    scene "BG_Playroom"
    show "B_default"
    "엘린이 휴대폰으로 일기 예보를 보고 있다."
    엘린 "다음 주부터 날씨가 확 바뀐대. 옷장 정리해야겠다."
    if trace_q1_1:
        show "B_smile"
        엘린 "너는 봄이 제일 좋다고 했지. 그럼 얇은 옷은 제일 앞에 걸어 둬야겠네."
        menu:
            "맞아, 봄옷이 제일 많아.":
                saveInt("trace_q1", 1)
                엘린 "역시. 봄 좋아하는 사람 옷장은 색이 밝더라."
            "요즘은 겨울이 더 좋아.":
                saveInt("trace_q1", 2)
                show "B_surprised"
                엘린 "어, 그새 바뀌었어? 그럼 목도리부터 꺼내 두자."
    elif trace_q1_2:
        show "B_smile"
        엘린 "너는 겨울파니까 두꺼운 옷이 아깝지 않겠다. 나는 외투만 보면 한숨 나와."
        menu:
            "목도리는 몇 개 있어도 좋아.":
                saveInt("trace_q1", 2)
                엘린 "진짜 겨울 사람이다. 나중에 하나 골라 줘."
            "사실 봄이 더 좋은 것 같아.":
                saveInt("trace_q1", 1)
                show "B_laugh"
                엘린 "외투 얘기 하니까 마음 바뀌었지? 다 보여."
    else:
        voice "q01"
        엘린 "그러고 보니 물어본 적이 없네. 좋아하는 계절이 뭐야?"
        menu:
            "봄.":
                saveInt("trace_q1", 1)
                show "B_smile"
                엘린 "나도 봄옷 꺼낼 때가 제일 설레."
            "겨울.":
                saveInt("trace_q1", 2)
                show "B_smile"
                엘린 "그럼 두꺼운 이불 어디 있는지 알려 줄게. 제일 먼저 꺼낼 사람이니까."
    DoneQ(1)
    show "B_default"
    엘린 "같이 사니까 계절 바뀌는 것도 둘이서 챙기게 되네."

label dialogue_0_12:
    scene "BG_DiningRoom"
    show "A_pout"
    "엘린이 냉장고 문을 열어 둔 채 고민하고 있다."
    엘린 "우유가 두 개야. 하나는 내 건데, 하나는 누구 거지?"
    menu:
        "그거 내 거야.":
            show "A_smile"
            엘린 "그렇구나. 그럼 이름 스티커 붙이자. 나중에 안 헷갈리게."
        "같이 마시면 되지.":
            show "A_laugh"
            엘린 "그럼 우유는 공동 구매로 하자. 다 떨어지면 먼저 본 사람이 사 오기."
    엘린 "같이 살면 이런 것부터 정해야 하는구나. 하나씩 맞춰 가자."

label dialogue_0_13:
    scene "BG_Corridor"
    show "B_default"
    "외출하려던 참인지, 엘린이 가방을 메고 신발 끈을 묶고 있다."
    엘린 "나 잠깐 마트 갔다 올게. 뭐 필요한 거 있어?"
    menu:
        "세제 좀 부탁해.":
            show "B_smile"
            엘린 "세제 하나. 좋아, 메모했어. 돈은 나중에 반 나누자."
        "같이 갈까? 짐 들어 줄게.":
            show "B_surprised"
            엘린 "정말? 그럼 오늘 수박 사도 되겠다. 혼자는 무거워서 못 샀거든."
    show "B_smile"
    엘린 "다녀올게. 현관 불은 켜 둘게."

label dialogue_0_14:
    scene "BG_Playroom"
    show "A_default"
    "엘린이 메모지에 뭔가를 적더니 거실 벽에 붙인다."
    엘린 "와이파이 비밀번호. 처음 날 말해 준다는 걸 깜빡했어."
    show "A_shy"
    엘린 "비밀번호가 좀 창피한데…… 그냥 숫자 생일 같은 거야. 읽지는 마."
    menu:
        "안 읽을게. 입력만 할게.":
            show "A_smile"
            엘린 "고마워. 예의 바른 동거인이다."
        "바꿀까? 둘이 정한 걸로.":
            show "A_laugh"
            엘린 "그것도 좋다. 근데 둘 다 까먹으면 끝이야. 적어 둬야 해."

label dialogue_0_15:
    scene "BG_DiningRoom"
    show "B_smile"
    "식탁 위에 종이봉투가 놓여 있다. 동네 떡집 이름이 찍혀 있다."
    엘린 "앞집 할머니가 새 식구 들어왔다고 떡을 주셨어. 우리가 먼저 인사드려야 하는데."
    menu:
        "인사드리러 가야겠다.":
            show "B_laugh"
            엘린 "그치? 주말에 같이 가자. 너 소개도 할 겸."
        "하나 먹어 봐도 돼?":
            show "B_laugh"
            엘린 "벌써? 그럼 반씩. 인사는 먹고 나서 가는 거다."
    show "B_default"
    엘린 "이 동네 사람들 다정해. 너도 금방 알게 될 거야."

label dialogue_0_16:
    scene "BG_Corridor"
    show "A_surprised"
    "밤늦게 복도에서 마주쳤다. 엘린이 칫솔을 물고 있다."
    엘린 "읍, 깜짝이야. 욕실 지금 비었어. 먼저 써."
    menu:
        "아침에 욕실 쓰는 시간 정할까?":
            show "A_default"
            엘린 "좋은 생각. 나는 일곱 시 반까지면 돼. 그 뒤는 네 거."
        "천천히 해. 급하지 않아.":
            show "A_smile"
            엘린 "나도 다 끝났어. 잘 자. 내일 봐."

label dialogue_0_17:
    scene "BG_DiningRoom"
    show "B_sad"
    "퇴근한 엘린이 가방을 내려놓고 식탁에 엎드린다."
    엘린 "오늘 교정 보다가 큰 걸 하나 놓쳤어. 인쇄 들어가기 직전에 발견해서 다행이지만."
    menu:
        "직전에 찾았으면 잘한 거야.":
            show "B_default"
            엘린 "그런가……. 그렇게 말해 주니까 조금 덜 부끄럽다."
        "따뜻한 거라도 마실래?":
            show "B_default"
            "보리차를 데워 건네자, 엘린이 두 손으로 컵을 받았다."
            엘린 "고마워. 이 집에 누가 있다는 게 이런 거구나."
    엘린 "오늘은 일찍 잘게. 내일은 더 꼼꼼히 볼 거야."

label dialogue_0_18:
    scene "BG_Playroom"
    show "A_smile"
    "엘린이 거실 바닥에 동네 지도를 펼쳐 놓았다."
    엘린 "이사 선물. 내가 아는 좋은 데 다 표시해 뒀어."
    엘린 "빨간 동그라미는 맛집, 파란 건 산책길, 별표는 비 오는 날 가는 데."
    menu:
        "별표 제일 많은 데는 어디야?":
            show "A_shy"
            엘린 "버스 정류장 앞 작은 도서관. 비 오면 거기서 시간 보내."
        "빨간 동그라미부터 가 보자.":
            show "A_laugh"
            엘린 "역시 먹는 게 먼저구나. 그럼 이번 주말에 한 군데씩."
    엘린 "이 지도에 네가 찾은 곳도 하나씩 늘어나면 좋겠다."
