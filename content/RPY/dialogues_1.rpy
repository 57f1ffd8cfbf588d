# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Everyday talks, affection group 1: settling in after the first dinner together.

label dialogue_1_0:
    scene "BG_DiningRoom"
    show "A_laugh"
    "프라이팬을 든 엘린이 계란말이를 뒤집는 시늉을 한다."
    엘린 "지난번 계란말이 탄 거, 아직도 생각나? 나는 어젯밤 꿈에도 나왔어."
    menu:
        "탄 부분이 제일 맛있었어.":
            show "A_shy"
            엘린 "그 말 믿을게. 다음엔 일부러 태우는 일은 없겠지만."
        "다음엔 불을 약하게 해 보자.":
            show "A_default"
            엘린 "맞아, 성격이 급해서 불부터 세게 올렸어. 반성 중이야."
    show "A_smile"
    엘린 "이번 주말에 설욕전 하자. 이번엔 네가 간 봐 줘."

label dialogue_1_1:
    scene "BG_Playroom"
    show "B_default"
    "엘린이 거실 탁자에 종이 한 장과 펜 두 자루를 놓는다."
    엘린 "집안일 당번표 만들자. 말로만 하면 꼭 한 사람이 더 하게 되더라."
    menu:
        "나는 욕실 청소 맡을게.":
            saveInt("trace_talk2", 1)
            show "B_surprised"
            엘린 "정말? 제일 귀찮은 걸 먼저 가져가네. 그럼 나는 설거지랑 빨래."
        "나는 설거지 할게.":
            saveInt("trace_talk2", 2)
            show "B_smile"
            엘린 "좋아. 그럼 욕실은 내가. 물때랑 싸우는 건 자신 있어."
    show "B_smile"
    엘린 "냉장고에 붙여 둘게. 서로 잊으면 이거 가리키기."

label dialogue_1_2:
    scene "BG_Corridor"
    show "A_smile"
    "현관 앞 계단에 얼룩 고양이가 식빵 자세로 앉아 있다."
    if trace_talk1_1:
        엘린 "쉿, 호떡이 왔어. 오늘은 도망 안 가네."
    elif trace_talk1_2:
        엘린 "쉿, 나비 왔어. 오늘은 도망 안 가네."
    else:
        엘린 "쉿, 그 얼룩 고양이 왔어. 오늘은 도망 안 가네."
    menu:
        "살금살금 다가가 본다.":
            show "A_surprised"
            "한 걸음 내딛자, 고양이가 꼬리를 한 번 흔들고 담장 너머로 사라졌다."
            엘린 "아깝다. 그래도 꼬리 흔든 건 인사였을 거야."
        "멀리서 보기만 하자.":
            "둘이서 현관문 틈으로 한참 고양이를 구경했다."
            엘린 "이러고 있으니까 우리가 고양이한테 구경당하는 것 같다."

label dialogue_1_3:
    scene "BG_DiningRoom"
    show "B_pout"
    "엘린이 영수증 뭉치를 펴 놓고 계산기를 두드리고 있다."
    엘린 "이번 달 공과금 나눠야 하는데, 전기 요금이 생각보다 많이 나왔어."
    menu:
        "밤에 불 켜 놓고 자서 그런가.":
            show "B_laugh"
            엘린 "자백 감사합니다. 오늘부터 스탠드 하나만 켜기."
        "반씩 내면 되지.":
            show "B_smile"
            엘린 "응, 그게 제일 깔끔하다. 계좌 보내 줄게."
    show "B_default"
    엘린 "돈 얘기는 미루면 어색해지니까, 앞으로도 이렇게 바로 하자."

label dialogue_1_4:
    scene "BG_Playroom"
    show "A_smile"
    "엘린이 회사에서 가져온 그림책 견본을 넘기고 있다. 우주 비행사 곰 이야기다."
    if trace_q2_1:
        엘린 "이 곰 보니까 네 생각 났어. 너 어릴 때 우주 비행사가 꿈이었다며."
        menu:
            "지금도 밤하늘 보는 건 좋아.":
                saveInt("trace_q2", 1)
                show "A_laugh"
                엘린 "그럼 이 책, 제일 먼저 너한테 읽어 줘야겠다."
            "사실 헬멧이 멋있어서였어.":
                saveInt("trace_q2", 1)
                show "A_laugh"
                엘린 "아하하, 그것도 꿈이지. 이 곰도 헬멧 때문에 시작했을걸."
    elif trace_q2_2:
        엘린 "어릴 때 꿈 기억 안 난다고 했잖아. 이 곰 보면 생각날까 해서."
        menu:
            "아, 로켓 그렸던 것 같아.":
                saveInt("trace_q2", 1)
                show "A_surprised"
                엘린 "진짜? 그럼 너 원래 우주 비행사 지망생이었던 거야."
            "역시 기억 안 나.":
                saveInt("trace_q2", 2)
                show "A_default"
                엘린 "괜찮아. 지금 하고 싶은 게 생기면 그걸 먼저 알려 줘."
    else:
        voice "q02"
        엘린 "너는 어릴 때 꿈이 뭐였어?"
        menu:
            "우주 비행사.":
                saveInt("trace_q2", 1)
                show "A_surprised"
                엘린 "이 곰이랑 똑같네! 지금도 별 좋아해?"
            "기억 안 나.":
                saveInt("trace_q2", 2)
                show "A_default"
                엘린 "그럴 수 있지. 그럼 지금 꿈이 생기면 나중에 알려 줘."
    DoneQ(2)
    show "A_smile"
    엘린 "너에 대해 하나씩 알아 가는 거, 생각보다 재밌다."

label dialogue_1_5:
    scene "BG_Corridor"
    show "B_surprised"
    "복도에서 엘린이 우산꽂이를 뒤지고 있다."
    엘린 "내 파란 우산 못 봤어? 회사에 두고 온 것 같기도 하고."
    menu:
        "내 우산 가져가.":
            show "B_smile"
            엘린 "그럼 넌? ……오늘은 안 나간다고? 그럼 고맙게 빌릴게."
        "신발장 위에 있던데.":
            show "B_laugh"
            엘린 "어, 진짜 있네! 맨날 보는 데가 제일 안 보여."
    show "B_default"
    엘린 "다녀올게. 저녁엔 비 그친대."

label dialogue_1_6:
    scene "BG_DiningRoom"
    show "A_default"
    "저녁 설거지를 하는데, 엘린이 옆에서 그릇을 받아 닦는다."
    if trace_talk2_2:
        엘린 "설거지 당번 맞지? 닦는 건 내가 도와줄게. 둘이 하면 금방이야."
    else:
        엘린 "오늘은 내가 닦을게. 둘이 하면 금방이잖아."
    menu:
        "노래라도 틀까?":
            show "A_smile"
            엘린 "좋아. 접시 닦을 때는 빠른 노래가 좋더라."
        "그 컵, 이가 나갔네.":
            show "A_sad"
            엘린 "아, 진짜다. 이사 올 때부터 쓰던 건데. 연필꽂이로 써야겠다."
    "마지막 그릇까지 닦고, 엘린이 행주를 탁 털었다."

label dialogue_1_7:
    scene "BG_Playroom"
    show "B_sleepy"
    "일요일 오후, 엘린이 소파에서 꾸벅꾸벅 졸고 있다."
    엘린 "으응…… 안 잤어. 눈만 감고 있었어."
    menu:
        "담요 덮어 줄게.":
            show "B_shy"
            엘린 "고마워…… 십 분만. 딱 십 분만 눈 붙일게."
        "방에 가서 자.":
            show "B_pout"
            엘린 "여기 햇볕이 제일 좋단 말이야. 방은 그늘져."
    "십 분은 한 시간이 되었고, 해가 소파 끝까지 기울었다."

label dialogue_1_8:
    scene "BG_DiningRoom"
    show "A_smile"
    "식탁에 전단지가 펼쳐져 있다. 근처 시장의 세일 안내다."
    엘린 "내일 시장에서 두부가 반값이래. 두부 좋아해?"
    menu:
        "좋아해. 찌개에 넣자.":
            show "A_laugh"
            엘린 "좋다, 된장찌개! 두부는 큼직하게 썰 거야."
        "부침으로 먹고 싶어.":
            show "A_smile"
            엘린 "두부부침이면 간장 양념장이 생명이지. 그건 내가 할게."
    엘린 "시장 할머니가 단골한테는 하나 더 주신대. 우리 단골 되자."

label dialogue_1_9:
    scene "BG_Corridor"
    show "B_default"
    "복도 달력에 엘린이 빨간 펜으로 동그라미를 그리고 있다."
    엘린 "다음 주 금요일, 회사 책 출간일이야. 내가 교정 본 첫 책."
    menu:
        "서점에 같이 보러 가자.":
            show "B_shy"
            엘린 "진짜? 책장에 꽂혀 있는 거 보면 나 울지도 몰라."
        "축하해. 한 권 살게.":
            show "B_laugh"
            엘린 "그림책인데? 고마워. 대신 사면 꼭 끝까지 읽어 줘."
    엘린 "누가 같이 기뻐해 준다는 거, 좋다."

label dialogue_1_10:
    scene "BG_Playroom"
    show "A_pout"
    "엘린이 리모컨을 들고 채널을 빠르게 돌리고 있다."
    엘린 "볼 게 없어. 채널은 백 개인데 볼 건 하나도 없어."
    menu:
        "요리 프로그램 보자.":
            show "A_smile"
            엘린 "좋아. 보다가 배고파지면 책임져."
        "끄고 보드게임 할래?":
            show "A_surprised"
            엘린 "보드게임 있어? 좋아, 근데 나 지는 거 진짜 싫어하는 사람이야. 경고했다."
    show "A_laugh"
    엘린 "결국 리모컨보다 네가 더 재밌네."

label dialogue_1_11:
    scene "BG_DiningRoom"
    show "B_surprised"
    play "sfx_knock"
    "누군가 현관문을 두드렸다. 잠시 후 엘린이 상자를 안고 돌아온다."
    엘린 "택배 왔는데 네 거야. 상자가 엄청 가벼워. 뭐야?"
    menu:
        "새 베개야.":
            show "B_laugh"
            엘린 "아, 그래서 가볍구나. 지난번 거 꺼졌다고 했지. 오늘은 푹 자겠다."
        "비밀.":
            show "B_pout"
            엘린 "치사해. ……궁금한 거 참는 거, 나 엄청 못하는데."
    show "B_smile"
    엘린 "다음에 내 택배 오면 나도 비밀이라고 할 거다."

label dialogue_1_12:
    scene "BG_Playroom"
    show "A_sleepy"
    "엘린이 눈 밑이 살짝 어두운 얼굴로 책을 덮는다."
    엘린 "하암…… 어젯밤에 추리 소설 읽다가 새벽 세 시까지 깨 있었어."
    menu:
        "범인이 누구였어?":
            show "A_surprised"
            엘린 "말 안 해! 너도 읽을 거잖아. 책장 두 번째 칸에 꽂아 둘게."
        "오늘은 일찍 자.":
            show "A_smile"
            엘린 "응. 오늘은 책을 네 방 앞에 맡겨 둘게. 안 그러면 또 펼 거야."

label dialogue_1_13:
    scene "BG_Corridor"
    show "B_smile"
    "주말 아침, 엘린이 창문을 활짝 열고 이불을 털고 있다."
    엘린 "좋은 아침! 오늘 햇볕 좋대. 이불 빨래하는 날이야."
    menu:
        "내 것도 널게.":
            show "B_laugh"
            엘린 "좋아. 마당 빨랫줄에 둘이 나란히 널면 장관이겠다."
        "좀 더 자고 싶어……":
            show "B_pout"
            엘린 "안 돼. 이불 안에 있으면 이불을 못 널잖아. 일어나."
    엘린 "저녁에 햇볕 냄새 나는 이불 덮으면, 그게 최고의 사치야."

label dialogue_1_14:
    scene "BG_DiningRoom"
    show "A_default"
    "엘린이 도시락통 두 개를 식탁에 올려놓는다."
    엘린 "반찬이 남아서 도시락 두 개 쌌어. 하나는 네 거. 싫으면 내가 저녁에 먹을게."
    menu:
        "고마워. 잘 먹을게.":
            show "A_smile"
            엘린 "뚜껑 열 때 기대는 하지 마. 어제 반찬 그대로야."
        "다음엔 내가 쌀게.":
            show "A_laugh"
            엘린 "그럼 도시락 당번도 번갈아 하자. 무슨 반찬 나올지 기대된다."
    엘린 "도시락통은 씻어서 돌려줘. 그게 이 집 규칙이야."

label dialogue_1_15:
    scene "BG_Playroom"
    show "B_default"
    "엘린이 신문지를 깔고 앉아 오래된 앨범을 넘기고 있다."
    엘린 "이사 정리하다가 나왔어. 봐, 일곱 살 때 나. 앞치마 두르고 있지?"
    if trace_q2_1:
        show "B_smile"
        엘린 "너는 이맘때 우주 비행사 되고 싶었다고 했지. 헬멧 쓴 사진 있으면 보여 줘."
        menu:
            "종이 상자 헬멧 사진은 있어.":
                saveInt("trace_q2", 1)
                show "B_laugh"
                엘린 "그거야! 그게 진짜 꿈이 담긴 사진이야."
            "다음에 본가에서 찾아볼게.":
                saveInt("trace_q2", 1)
                엘린 "약속이다. 찾으면 이 앨범 옆에 같이 꽂자."
    elif trace_q2_2:
        show "B_smile"
        엘린 "너는 어릴 때 꿈 기억 안 난다고 했잖아. 사진 보면 뭐라도 떠오를지 몰라."
        menu:
            "소방차 앞에서 찍은 사진이 있어.":
                saveInt("trace_q2", 1)
                show "B_laugh"
                엘린 "그럼 소방관이었네. 꿈은 사진이 기억하고 있었구나."
            "그래도 모르겠어.":
                saveInt("trace_q2", 2)
                엘린 "괜찮아. 빈칸인 채로 둬도 돼. 앞으로 채우면 되니까."
    else:
        show "B_smile"
        voice "q02"
        엘린 "너는 어릴 때 꿈이 뭐였어?"
        menu:
            "우주 비행사.":
                saveInt("trace_q2", 1)
                show "B_surprised"
                엘린 "스케일이 다르네. 난 앞치마인데 넌 우주복이야."
            "기억 안 나.":
                saveInt("trace_q2", 2)
                엘린 "그럼 나중에 생기면 알려 줘. 기다릴게."
    DoneQ(2)
    show "B_default"
    엘린 "앨범 덮기 전에 한 장만 더 보자. 이건 좀 웃기거든."

label dialogue_1_16:
    scene "BG_Corridor"
    show "A_surprised"
    "현관에 작은 상자가 도착해 있다. 엘린이 조심스럽게 테이프를 뜯는다."
    엘린 "새 머그잔 왔다! 봐, 토끼 그림이야. 귀가 손잡이야."
    menu:
        "엘린이랑 잘 어울려.":
            show "A_shy"
            엘린 "토끼랑 어울린다는 건 칭찬이지? 칭찬으로 받을게."
        "손잡이 부러지기 쉽겠다.":
            show "A_pout"
            엘린 "그러니까 조심조심 쓸 거야. 설거지할 때 이건 내가 씻을게."
    show "A_smile"
    엘린 "내일 아침엔 이걸로 코코아 마셔야지."

label dialogue_1_17:
    scene "BG_DiningRoom"
    show "B_default"
    "엘린이 욕실 앞에서 가위를 들고 거울을 보고 있다."
    엘린 "앞머리가 눈을 찔러서. 미용실 가기엔 애매하고, 조금만 자를까 해."
    menu:
        "조금만 잘라. 진짜 조금만.":
            show "B_laugh"
            엘린 "무슨 말인지 알아. 작년에 너무 잘라서 한 달 동안 모자 썼어."
        "미용실 예약해 줄까?":
            show "B_smile"
            엘린 "그게 낫겠다. 내 가위질은 믿으면 안 돼."
    "엘린은 결국 가위를 서랍에 넣었다."

label dialogue_1_18:
    scene "BG_Playroom"
    show "A_smile"
    "비 오는 저녁, 거실에 빗소리만 가득하다."
    엘린 "이런 날엔 뭐 하고 싶어? 나는 아무것도 안 하고 싶어."
    menu:
        "같이 아무것도 안 하자.":
            show "A_laugh"
            엘린 "좋아. 그럼 지금부터 아무것도 안 하기 대회다. 먼저 움직이면 진 거야."
        "따뜻한 차라도 끓일게.":
            show "A_smile"
            엘린 "그럼 나는 여기서 자리 지키고 있을게. 그것도 중요한 일이야."
    "창문을 타고 흐르는 빗물을 한참 보았다."

label dialogue_1_19:
    scene "BG_Corridor"
    show "B_smile"
    "밤늦게 귀가하자, 복도 끝 엘린의 방문 틈으로 불빛이 보인다."
    엘린 "어, 이제 왔어? 물 마시러 나왔다가 문 소리 들었어."
    menu:
        "응, 다녀왔어.":
            show "B_smile"
            엘린 "어서 와. 냉장고에 보리차 새로 끓여 놨어."
        "깨워서 미안해.":
            show "B_default"
            엘린 "아니야, 안 자고 있었어. 너 들어오는 소리 들으니까 좀 안심되네."
    엘린 "잘 자. 내일 아침엔 내가 먼저 일어날게."
