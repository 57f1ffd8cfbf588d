# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Everyday talks, affection group 2: friends under one roof, after the shared umbrella.

label dialogue_2_0:
    scene "BG_Playroom"
    show "A_smile"
    "창밖에 가는 비가 내린다. 엘린이 창문에 손가락으로 우산을 그리고 있다."
    엘린 "그날 버스 정류장에서 우산 같이 쓴 거 기억나? 네 어깨 다 젖었었잖아."
    menu:
        "엘린 쪽으로 기울였으니까.":
            show "A_shy"
            엘린 "알고 있었어. 그래서 다음엔 큰 우산 사기로 했어. 둘이 써도 남는 걸로."
        "금방 말랐어. 괜찮아.":
            show "A_laugh"
            엘린 "그날 밤에 재채기 세 번 한 거 들었거든? 괜찮긴."
    엘린 "비 오는 날이 요즘은 좀 기다려져. 이상하지."

label dialogue_2_1:
    scene "BG_DiningRoom"
    show "B_pout"
    play "sfx_chime"
    "세탁실 쪽에서 삐삐 하는 알림음이 몇 번째 울리고 있다."
    엘린 "세탁기가 또 울어. 이유를 모르겠어. 고장 났나 봐."
    menu:
        "같이 보자.":
            "들여다보니 뚜껑이 살짝 덜 닫혀 있었다."
            show "B_laugh"
            엘린 "……이것 때문이었어? 나 수리 기사님 부를 뻔했어."
        "설명서 어디 있어?":
            show "B_default"
            엘린 "서랍 어딘가에 있을 텐데…… 아, 찾았다. 오류 표시가 '문 열림'이래."
            show "B_laugh"
            엘린 "문이 열려 있었대. 나 바보 같다."

label dialogue_2_2:
    scene "BG_Garden"
    show "A_smile"
    "마당 구석 화분에 방울토마토 꽃이 피었다. 좁쌀만큼 작은 노란 꽃이다."
    엘린 "이거 봐. 지난달에 심은 모종인데 벌써 꽃이 폈어."
    menu:
        "열매 열리면 반씩 나누자.":
            show "A_laugh"
            엘린 "좋아. 근데 처음 열린 건 내가 먹을 거야. 물 준 사람 특권."
        "지지대 세워 줄까?":
            show "A_surprised"
            엘린 "그런 것도 알아? 좋아, 나무젓가락 말고 제대로 된 걸로 하자."
    엘린 "매일 아침 여기 들르는 게 요즘 제일 좋은 시간이야."

label dialogue_2_3:
    scene "BG_DiningRoom"
    show "B_default"
    "엘린이 장바구니 목록을 적다가 펜 끝으로 턱을 톡톡 친다."
    if trace_q3_1:
        show "B_smile"
        엘린 "김밥 좋아한다고 했지? 이번 주말에 김밥 쌀까 해. 속은 뭐 넣을래?"
        menu:
            "참치 마요.":
                saveInt("trace_q3", 1)
                show "B_laugh"
                엘린 "역시 정석이다. 참치 두 캔 적는다."
            "엘린 마음대로.":
                saveInt("trace_q3", 1)
                엘린 "그럼 내가 좋아하는 우엉 잔뜩 넣을 거다. 각오해."
    elif trace_q3_2:
        show "B_shy"
        엘린 "내가 만든 게 제일 좋다고 했던 거, 아직 유효해? 장 보기 전에 확인하는 거야."
        menu:
            "당연하지.":
                saveInt("trace_q3", 2)
                show "B_laugh"
                엘린 "그 말 때문에 요즘 요리책을 두 권이나 빌렸어. 책임져."
            "사실 김밥도 좋아해.":
                saveInt("trace_q3", 1)
                엘린 "좋아, 그럼 내가 만든 김밥으로 둘 다 해결하자."
    else:
        voice "q03"
        엘린 "제일 좋아하는 음식은 뭐야?"
        menu:
            "김밥.":
                saveInt("trace_q3", 1)
                show "B_smile"
                엘린 "소박하다. 좋아, 나들이 가는 날 내가 싸 줄게."
            "엘린이 만든 거.":
                saveInt("trace_q3", 2)
                show "B_shy"
                엘린 "에이, 그런 말 하면 매일 만들어야 하잖아."
    DoneQ(3)
    show "B_default"
    엘린 "메모 끝. 장 보러 갈 때 같이 가자."

label dialogue_2_4:
    scene "BG_Garden"
    show "A_default"
    "마당 벤치에 앉아 있던 엘린이 하늘을 가리킨다."
    엘린 "저 구름, 양처럼 생기지 않았어? 아니, 이제 보니 식빵 같기도 하고."
    menu:
        "나한테는 고래로 보여.":
            show "A_laugh"
            엘린 "고래? 아, 꼬리가 저기구나! 이제 고래로밖에 안 보여."
        "배고픈 거 아니야?":
            show "A_pout"
            엘린 "……조금. 점심을 대충 먹었거든. 들키다니."
    show "A_smile"
    엘린 "어릴 땐 구름 위에 올라가 보고 싶었는데, 지금은 여기 앉아 있는 게 더 좋다."

label dialogue_2_5:
    scene "BG_Corridor"
    show "B_surprised"
    "복도 천장 전등이 깜빡이더니 툭 꺼졌다."
    엘린 "어, 전구 나갔다. 새 전구는 있는데, 사다리가 없어."
    menu:
        "의자 잡아 줄게. 올라가.":
            show "B_default"
            엘린 "좋아. 흔들리면 꼭 말해. 나 높은 데 살짝 무서워."
        "내가 올라갈게.":
            show "B_smile"
            엘린 "그럼 나는 새 전구 들고 대기. 간호사처럼 건네줄게."
    "새 전구가 들어오자 복도가 전보다 환해졌다."
    show "B_laugh"
    엘린 "우리 둘이면 웬만한 건 고치겠다."

label dialogue_2_6:
    scene "BG_Playroom"
    show "A_default"
    "엘린이 거실 바닥에 천 피스 퍼즐을 쏟아 놓았다."
    엘린 "회사 동료가 준 건데, 혼자 하면 평생 걸릴 것 같아. 도와줄래?"
    menu:
        "테두리부터 찾자.":
            show "A_smile"
            엘린 "오, 퍼즐 좀 해 본 사람이다. 나는 하늘 부분 맡을게."
        "그림부터 보여 줘.":
            show "A_laugh"
            엘린 "상자 그림은…… 등대랑 바다. 파란색만 사백 조각쯤 될 거야."
    엘린 "다 맞추면 액자에 넣어서 복도에 걸자. 우리 합작이니까."

label dialogue_2_7:
    scene "BG_DiningRoom"
    show "B_pout"
    "엘린이 냉장고 앞에서 팔짱을 끼고 서 있다."
    엘린 "냉장고에 둔 푸딩이 없어졌어. 혹시…… 네가 먹었어?"
    menu:
        "아니, 안 먹었는데.":
            show "B_surprised"
            엘린 "그럼 누가…… 아. 어젯밤 열두 시에 내가 먹었구나. 기억났어."
            show "B_shy"
            엘린 "미안, 의심해서. 사과의 의미로 내일 두 개 사 올게."
        "범인은 부엌에 있다.":
            show "B_surprised"
            엘린 "그게 무슨…… 아. 나였다. 어젯밤에 내가 먹었어."
            show "B_laugh"
            엘린 "명탐정이네. 벌로 내가 두 개 사 올게."

label dialogue_2_8:
    scene "BG_Garden"
    show "A_smile"
    "토요일 오전, 마당의 빨랫줄에 이불 두 채가 나란히 널려 있다."
    엘린 "주말에 뭐 할 거야? 나는 이불 말리는 거 지켜보기밖에 계획이 없어."
    menu:
        "집에서 영화 보자.":
            show "A_laugh"
            엘린 "좋아! 팝콘은 내가 튀길게. 냄비로 하는 거 할 줄 알아."
        "강변 따라 산책할까?":
            show "A_smile"
            엘린 "좋다. 이불 걷을 시간까지만 걷다 오자."
        "아직 모르겠어.":
            show "A_default"
            엘린 "그럼 정하면 알려 줘. 나는 여기 그대로 있을 테니까."

label dialogue_2_9:
    scene "BG_Corridor"
    show "B_smile"
    "엘린이 외투를 입으며 현관에서 한 손으로 가방을 뒤진다."
    엘린 "나 토요일마다 동네 도서관에서 그림책 읽어 주는 봉사하거든. 지금 가는 길이야."
    menu:
        "무슨 책 읽어 줘?":
            show "B_laugh"
            엘린 "오늘은 방귀 뀌는 공룡 이야기. 애들이 제일 좋아해."
        "잘 다녀와.":
            show "B_smile"
            엘린 "다녀올게. 애들이 내 목소리 흉내 내는 거 들으면 웃겨 죽어."
    엘린 "점심때 돌아올게. 올 때 붕어빵 사 올까?"

label dialogue_2_10:
    scene "BG_Playroom"
    show "A_default"
    "엘린이 뜨개바늘 두 개와 씨름하고 있다. 무릎 위에 회색 털실이 뭉쳐 있다."
    엘린 "목도리 뜨는 중이야. 한 줄 뜨는 데 십 분. 겨울 전에 끝날까?"
    menu:
        "누구 줄 거야?":
            show "A_shy"
            엘린 "일단 나. 잘 뜨면…… 두 번째 건 생각해 볼게."
        "실 푸는 거 도와줄게.":
            show "A_smile"
            엘린 "고마워. 두 손 이렇게 내밀고 있어. 실 감을게."
    "털실이 조금씩 풀려, 엘린의 손에서 동그랗게 감겼다."

label dialogue_2_11:
    scene "BG_DiningRoom"
    show "B_smile"
    "식탁 위에 엘린이 새로 산 요리책이 펼쳐져 있다. 책 모서리가 몇 군데 접혀 있다."
    엘린 "다음 주에 이거 해 보려고. 접힌 데가 후보들이야. 골라 줘."
    menu:
        "닭볶음탕.":
            show "B_laugh"
            엘린 "좋아, 매운 거 잘 먹어? 고춧가루는 반만 넣을게."
        "감자 샐러드.":
            show "B_smile"
            엘린 "소박한 선택이다. 감자는 내가 으깰게, 너는 오이 썰어."
    엘린 "지난번 계란말이보다는 잘할 자신 있어. 아마도."

label dialogue_2_12:
    scene "BG_Garden"
    show "A_sad"
    "마당 화분 하나의 잎이 누렇게 처져 있다."
    엘린 "얘가 시들시들해. 물을 너무 많이 줬나 봐. 매일 줬거든."
    menu:
        "며칠 물 주지 말고 지켜보자.":
            show "A_default"
            엘린 "참는 게 제일 어렵네. 알았어, 사흘만 꾹 참을게."
        "햇볕 드는 데로 옮기자.":
            "햇볕이 잘 드는 담장 아래로 화분을 옮겨 주었다."
            show "A_smile"
            엘린 "여기라면 기운 차리겠지? 고마워."
    엘린 "식물도 사람처럼, 너무 챙기는 것보다 알맞게가 중요한가 봐."

label dialogue_2_13:
    scene "BG_Corridor"
    show "B_laugh"
    "현관문이 열리고 엘린이 숨을 헐떡이며 들어온다."
    엘린 "나 버스에서 졸다가 정류장 두 개 지나쳤어. 걸어왔어."
    menu:
        "웃으면 안 되는데……":
            show "B_pout"
            엘린 "웃잖아, 벌써! ……그래도 덕분에 골목에 예쁜 꽃집 하나 찾았어."
        "힘들었겠다. 물 줄게.":
            show "B_smile"
            엘린 "고마워. 다리는 아픈데 노을이 예뻐서 봐줬어."
    엘린 "다음엔 내 옆에서 졸면 깨워 줘. 같이 탈 때 말이야."

label dialogue_2_14:
    scene "BG_Playroom"
    show "A_default"
    "엘린이 소파에 앉아 영화 목록을 넘기고 있다."
    엘린 "금요일 밤엔 영화 한 편 보는 거 어때? 장르는 네가 정해."
    menu:
        "웃긴 거.":
            saveInt("trace_talk3", 1)
            show "A_laugh"
            엘린 "좋아. 웃다가 팝콘 흘리는 건 서로 못 본 척하기."
        "무서운 거.":
            saveInt("trace_talk3", 2)
            show "A_surprised"
            엘린 "무서운 거? ……좋아. 대신 쿠션 두 개는 내 거야."
    show "A_smile"
    엘린 "금요일 영화의 밤. 우리 집 첫 번째 전통으로 하자."

label dialogue_2_15:
    scene "BG_DiningRoom"
    show "B_sleepy"
    "아침 식탁, 엘린이 알람 세 개를 차례로 끄고 있다."
    엘린 "좋은 아침…… 아침형 인간이야, 저녁형 인간이야?"
    menu:
        "아침형.":
            show "B_pout"
            엘린 "부럽다. 나는 알람 세 개로도 모자라. 내일 한 번만 깨워 줄래?"
        "저녁형.":
            show "B_laugh"
            엘린 "동지다! 그럼 밤에 마시는 코코아는 우리 둘의 특권이야."
    show "B_default"
    엘린 "나 오늘 회의 있어. 머리 감고 올게."

label dialogue_2_16:
    scene "BG_Garden"
    show "A_smile"
    "마당에 나가니 풀 냄새가 바람에 실려 온다. 엘린이 벤치 한쪽을 비워 준다."
    if trace_talk1_1:
        엘린 "호떡이 아까 여기서 낮잠 자고 갔어. 벤치가 아직 따뜻해."
    elif trace_talk1_2:
        엘린 "나비가 아까 여기서 낮잠 자고 갔어. 벤치가 아직 따뜻해."
    else:
        엘린 "그 얼룩 고양이가 아까 여기서 낮잠 자고 갔어. 벤치가 아직 따뜻해."
    menu:
        "고양이 자리 뺏은 건가.":
            show "A_laugh"
            엘린 "괜찮아. 쟤는 오후엔 담장 위가 자기 자리래. 내가 정했어."
        "사료라도 사 둘까?":
            show "A_default"
            엘린 "음, 밥을 주기 시작하면 책임이 생기잖아. 우리 둘이 진지하게 생각해 보고 정하자."
    엘린 "바람 좋다. 조금만 더 앉아 있다 들어가자."

label dialogue_2_17:
    scene "BG_Corridor"
    show "B_default"
    "복도 달력 앞에서 엘린이 주말 칸을 손가락으로 짚는다."
    if trace_q4_1:
        show "B_smile"
        엘린 "쉬는 날엔 게임한다고 했지. 이번 토요일에 협동 모드 하기로 한 거, 안 잊었지?"
        menu:
            "물론이지. 연습해 둬.":
                saveInt("trace_q4", 1)
                show "B_laugh"
                엘린 "어젯밤에 몰래 연습했어. 이번엔 내가 안 떨어질 거야."
            "이번 주는 그냥 쉬자.":
                saveInt("trace_q4", 2)
                엘린 "그래, 게임도 쉬는 날이 있어야지. 같이 뒹굴자."
    elif trace_q4_2:
        show "B_smile"
        엘린 "쉬는 날엔 잠이라고 했지. 이번 토요일엔 점심까지 안 깨울게. 약속."
        menu:
            "고마워. 최고의 선물이야.":
                saveInt("trace_q4", 2)
                show "B_laugh"
                엘린 "대신 일어나면 점심은 네가 차려. 공평하게."
            "이번엔 산책 가고 싶어.":
                saveInt("trace_q4", 3)
                엘린 "웬일이야. 그럼 아침 일찍 깨울게. 취소 없기."
    elif trace_q4_3:
        show "B_smile"
        엘린 "쉬는 날엔 산책한다고 했지. 이번 주말에 나도 따라가도 돼?"
        menu:
            "좋아. 좋은 길 알려 줄게.":
                saveInt("trace_q4", 3)
                show "B_laugh"
                엘린 "신난다. 운동화 끈 새로 묶어 둘게."
            "이번 주는 집에서 쉴래.":
                saveInt("trace_q4", 2)
                엘린 "그럼 산책은 다음 주로 미루자. 날씨가 기다려 줄 거야."
    else:
        voice "q04"
        엘린 "쉬는 날엔 주로 뭐 해?"
        menu:
            "게임.":
                saveInt("trace_q4", 1)
                show "B_laugh"
                엘린 "나도 끼워 줘. 협동 모드로!"
            "잠.":
                saveInt("trace_q4", 2)
                show "B_laugh"
                엘린 "푹 자는 것도 중요하지. 인정!"
            "산책.":
                saveInt("trace_q4", 3)
                show "B_smile"
                엘린 "다음엔 나도 따라갈래."
    DoneQ(4)
    show "B_default"
    엘린 "달력에 적어 둘게. 주말이 벌써 기다려진다."

label dialogue_2_18:
    scene "BG_Playroom"
    show "A_surprised"
    "거실 창밖이 갑자기 어두워지더니 빗방울이 후두둑 떨어진다."
    엘린 "어, 비 온다! 마당에 빨래 널어 놨는데!"
    menu:
        "같이 걷자, 빨리!":
            "둘이서 빨랫줄로 뛰어가 옷가지를 한 아름씩 안고 돌아왔다."
            show "A_laugh"
            엘린 "살았다! 양말 한 짝만 희생됐어."
        "내가 다녀올게.":
            show "A_shy"
            엘린 "고마워. 수건 꺼내 놓을게. 머리 젖었으면 닦고 와."
    show "A_smile"
    엘린 "비랑 우리랑, 요즘 자주 마주치네."

label dialogue_2_19:
    scene "BG_DiningRoom"
    show "B_default"
    "엘린이 식탁에서 작은 수첩에 뭔가를 적고 있다."
    엘린 "가계부야. 이번 달은 커피값이 식비보다 많이 나왔어. 충격이야."
    menu:
        "집에서 내려 마시자.":
            show "B_smile"
            엘린 "그러자. 드리퍼는 있어. 원두만 같이 사러 가자."
        "커피는 행복 비용이야.":
            show "B_laugh"
            엘린 "좋은 말이다. 가계부에 '행복 비용' 항목 새로 만들래."
    엘린 "이런 시시한 얘기 들어 주는 사람이 있어서 좋다."

label dialogue_2_20:
    scene "BG_Garden"
    show "A_default"
    "해 질 녘, 엘린이 마당 수돗가에서 운동화를 빨고 있다."
    엘린 "지난번 비 오는 날 흙탕물 밟았거든. 하얀 운동화였는데 지금은 베이지야."
    menu:
        "솔 하나 더 있어? 같이 빨자.":
            show "A_smile"
            엘린 "있지. 너는 왼쪽 맡아. 누가 더 하얗게 하나 보자."
        "베이지도 예쁜데.":
            show "A_laugh"
            엘린 "그렇게 말해 주면 빨기 싫어지잖아. 그래도 빨 거야."
    "수돗물 소리 너머로 저녁 먹으라는 이웃집 목소리가 들렸다."

label dialogue_2_21:
    scene "BG_Corridor"
    show "B_shy"
    "엘린이 현관 거울 앞에서 원피스 자락을 정리하고 있다."
    엘린 "오늘 대학 친구들 만나. 오랜만이라 좀 떨려. 이상해 보여?"
    menu:
        "잘 어울려.":
            show "B_smile"
            엘린 "다행이다. 그 말 들으려고 일부러 여기서 서성였어."
        "가방이 더 밝으면 좋겠다.":
            show "B_surprised"
            엘린 "아, 그러네. 노란 걸로 바꿔 볼게. 눈 좋다."
    show "B_default"
    엘린 "저녁은 먹고 올게. 너무 늦으면 먼저 자."

label dialogue_2_22:
    scene "BG_DiningRoom"
    show "A_sad"
    "퇴근한 엘린이 가방을 내려놓고 한참 말이 없다."
    엘린 "오늘 작가님 원고를 내가 잘못 넘겨서, 일정이 하루 밀렸어."
    menu:
        "하루면 되돌릴 수 있어.":
            show "A_default"
            엘린 "……응. 팀장님도 그렇게 말했어. 그래도 내가 나한테 화가 나."
        "오늘은 아무 얘기 안 해도 돼.":
            "따뜻한 물 한 잔을 옆에 두자, 엘린이 조용히 고개를 끄덕였다."
    show "A_default"
    엘린 "들어 줘서 고마워. 내일은 오늘보다 나을 거야."

label dialogue_2_23:
    scene "BG_Playroom"
    show "B_laugh"
    "금요일 밤, 거실 탁자에 팝콘 한 그릇이 놓여 있다."
    if trace_talk3_1:
        엘린 "영화의 밤이야! 네가 웃긴 거 좋다고 해서 오늘도 코미디로 골랐어."
    elif trace_talk3_2:
        엘린 "영화의 밤이야! 네가 무서운 거 좋다고 해서 오늘도 공포 영화야. 쿠션 두 개 확보했어."
    else:
        엘린 "영화의 밤이야! 오늘은 내가 아무거나 골랐어."
    menu:
        "불 끄고 보자.":
            show "B_shy"
            엘린 "좋아. 근데 스탠드 하나는 켜 두자. 팝콘 찾아야 하니까."
        "팝콘 반은 내 거야.":
            show "B_pout"
            엘린 "반? 내가 튀겼으니까 육 대 사야. 정확하게."
    "영화가 끝나갈 무렵, 팝콘 그릇은 정확히 텅 비었다."

label dialogue_2_24:
    scene "BG_Garden"
    show "A_smile"
    "엘린이 마당 담장에 기대 골목길을 내다보고 있다."
    엘린 "저 골목 끝 집, 아침마다 피아노 소리가 나. 아이가 연습하나 봐."
    엘린 "처음엔 틀리기만 하더니, 요즘은 한 곡을 끝까지 쳐."
    menu:
        "우리 집 피아노도 조율하자.":
            show "A_laugh"
            엘린 "좋아. 그럼 나도 그 애처럼 매일 한 곡씩 연습할게."
        "매일 듣고 있었구나.":
            show "A_shy"
            엘린 "응. 누가 조금씩 나아지는 걸 보는 게, 이상하게 힘이 돼."
    엘린 "우리도 작년보다 조금은 나아졌을까."

label dialogue_2_25:
    scene "BG_Corridor"
    show "B_surprised"
    "현관 앞에 작은 화분이 하나 놓여 있다. 쪽지가 꽂혀 있다."
    엘린 "앞집 할머니가 주신 거래. 허브 모종이야. 창가에서 키워 보래."
    menu:
        "바질이면 좋겠다.":
            saveInt("trace_talk4", 1)
            show "B_smile"
            엘린 "잎 냄새 맡아 보니까 바질 맞아! 토마토랑 같이 먹자."
        "민트였으면 좋겠다.":
            saveInt("trace_talk4", 2)
            show "B_laugh"
            엘린 "딩동댕, 민트야! 여름에 시원한 차 만들어 마시자."
    show "B_default"
    엘린 "답례로 뭘 드리면 좋을까. 같이 생각해 줘."

label dialogue_2_26:
    scene "BG_DiningRoom"
    show "A_default"
    "엘린이 냄비 뚜껑을 열었다 닫았다 하며 메뉴를 고민한다."
    if trace_q3_1:
        show "A_smile"
        엘린 "김밥 좋아하는 사람한테 물어볼게. 오늘 저녁은 뭐가 좋아? 김밥은 주말에 쌀 거니까 빼고."
        menu:
            "그럼 국수.":
                saveInt("trace_q3", 1)
                엘린 "국수 좋다. 김밥 좋아하는 사람은 면도 좋아하더라. 내 통계로는."
            "김밥은 매일 먹어도 돼.":
                saveInt("trace_q3", 1)
                show "A_laugh"
                엘린 "진심이구나. 알았어, 오늘은 작은 걸로 몇 줄만 쌀게."
    elif trace_q3_2:
        show "A_shy"
        엘린 "내가 만든 거면 다 좋다며. 그 말 믿고 오늘은 처음 해 보는 걸로 할게."
        menu:
            "기대할게.":
                saveInt("trace_q3", 2)
                엘린 "기대는 반만. 처음 하는 거니까."
            "실패해도 다 먹을게.":
                saveInt("trace_q3", 2)
                show "A_laugh"
                엘린 "그 말은 실패할 거라는 뜻이야? 두고 봐."
    else:
        voice "q03"
        엘린 "제일 좋아하는 음식은 뭐야?"
        menu:
            "김밥.":
                saveInt("trace_q3", 1)
                show "A_smile"
                엘린 "그럼 오늘 남은 밥으로 몇 줄 싸 볼까."
            "엘린이 만든 거.":
                saveInt("trace_q3", 2)
                show "A_shy"
                엘린 "그런 말은 반칙이야. 냄비 앞에서 하면 더 반칙이고."
    DoneQ(3)
    show "A_smile"
    엘린 "좋아, 메뉴 정했다. 삼십 분만 기다려."

label dialogue_2_27:
    scene "BG_Playroom"
    show "B_default"
    "엘린이 거실 책장 앞에서 책을 키 순서대로 다시 꽂고 있다."
    엘린 "네 책이랑 내 책이 섞였어. 어느 게 누구 건지 헷갈려."
    menu:
        "그냥 섞어 두자. 같이 읽게.":
            show "B_smile"
            엘린 "그럴까? 그럼 이 책장은 우리 집 공용 도서관이야."
        "이름 스티커 붙일까?":
            show "B_laugh"
            엘린 "우유처럼? 책까지 붙이면 우리 집이 스티커 천국 되겠다."
    엘린 "네가 고른 책, 하나 빌려 갈게. 표지가 마음에 들어."

label dialogue_2_28:
    scene "BG_Garden"
    show "A_laugh"
    "마당에서 엘린이 비눗방울을 불고 있다. 도서관 행사에서 남은 거란다."
    엘린 "하나 줄까? 애들보다 내가 더 신났던 건 비밀이야."
    menu:
        "누가 더 크게 부나 해 보자.":
            "엘린의 비눗방울이 담장 너머까지 천천히 날아갔다."
            show "A_laugh"
            엘린 "봤지? 도서관 비눗방울 대회 우승자야. 방금 만든 대회지만."
        "보고만 있을게.":
            show "A_smile"
            엘린 "그것도 좋아. 햇빛에 비치면 무지개색 되는 거 봐."
    엘린 "이런 날은 어른인 거 잠깐 잊어도 되지?"

label dialogue_2_29:
    scene "BG_Corridor"
    show "B_sleepy"
    "자정이 가까운 복도. 엘린이 잠옷 차림으로 부엌 쪽에서 나온다."
    엘린 "아직 안 잤어? 나는 목말라서 깼어. 물 한 잔 줄까?"
    menu:
        "응, 고마워.":
            show "B_smile"
            엘린 "여기. 세 번째 마루는 건너뛰었지? 밤엔 그게 예의야."
        "일 좀 하느라. 곧 잘게.":
            show "B_default"
            엘린 "너무 무리하지 마. 내일 아침 커피는 내가 내려 줄게."
    엘린 "잘 자. 좋은 꿈 꿔."

label dialogue_2_30:
    scene "BG_DiningRoom"
    show "A_smile"
    "식탁 위에 서로 다른 머그잔 두 개가 나란히 놓여 있다. 토끼와 줄무늬."
    엘린 "이제 네 컵이랑 내 컵이 한 찬장에 같이 있는 게 자연스럽다."
    menu:
        "처음엔 좀 어색했지.":
            show "A_laugh"
            엘린 "응. 처음엔 네 컵 만지는 것도 조심스러웠어. 지금은 막 씻어."
        "컵 하나 더 사자. 손님용으로.":
            show "A_smile"
            엘린 "좋다. 손님이 오면 우리 집 소개는 둘이서 하자."
    엘린 "같이 사는 게 이렇게 조금씩 쌓이는 거구나."
