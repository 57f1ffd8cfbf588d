# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Everyday dialogues, affection group 0
# Everyday dialogues, affection group 1
# Everyday dialogues, affection group 2
# Everyday dialogues, affection group 3
# Everyday dialogues, affection group 4
# Everyday dialogues, affection group 5
# Everyday dialogues, affection group 6
# Everyday dialogues, affection group 7
# Everyday dialogues, affection group 8
# Everyday dialogues, affection group 9
label dialogue_9_0:
    scene "BG_Corridor"
    show "B_smile"
    "외출하려던 참인지, 엘린이 신발장 앞에 서 있다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "오늘은 별이 잘 보인대. 이따 마당에 나가 볼래?"
    엘린 "담요랑 코코아는 내가 준비할게."
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_1:
    scene "BG_Bed"
    show "A_sad"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "가끔 이 집에 처음 왔던 날이 생각나."
    show "A_smile"
    엘린 "그때는 몰랐지. 누군가랑 이렇게 편하게 지낼 수 있다는 거."
    show "A_shy"
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_2:
    scene "BG_Garden"
    show "A_smile"
    "화단에 새싹이 몇 개 더 올라왔다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "할머니께 전화로 네 얘기 했더니, 언제 같이 놀러 오래."
    show "A_laugh"
    엘린 "할머니 김치전은 진짜 최고야. 기대해."
    show "A_smile"
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_3:
    scene "BG_DiningRoom"
    show "B_smile"
    "식탁 위에 장바구니가 놓여 있다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "베란다에 방울토마토 심은 거 봤어? 꽃이 폈어!"
    엘린 "노란 꽃이 진짜 작아. 열매가 열리면 제일 먼저 너 줄게."
    show "B_laugh"
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_4:
    scene "BG_Corridor"
    show "A_default"
    "복도에 걸린 달력 앞에서 엘린이 뭔가를 적고 있다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "욕실 전구가 나갔더라. 교체하는 거 도와줄래?"
    menu:
        "의자 잡아 줄게.":
            show "A_smile"
            엘린 "고마워! 흔들리면 꼭 말해 줘."
        "내가 올라갈게.":
            show "A_smile"
            엘린 "그럼 나는 새 전구 들고 대기할게."
    show "A_shy"
    "엘린이 손가락을 꼼지락거리며 망설인다."
    voice "confess3"
    엘린 "네가 늦게 오는 날엔, 현관 앞에서 몇 번이나 서성였어."
    CompleteConfession(3)
    엘린 "……이건 비밀로 해 줘."
    show "A_smile"
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_5:
    scene "BG_Bed"
    show "A_sleepy"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "점심 먹고 나면 왜 이렇게 졸릴까."
    show "A_smile"
    엘린 "딱 십 분만 소파에서 눈 붙일게. 깨워 줘."
    show "A_shy"
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_6:
    scene "BG_Garden"
    show "B_smile"
    "마당에 나가니 풀 냄새가 바람에 실려 온다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "이 집 계단, 세 번째 칸이 삐걱거리는 거 알아?"
    show "B_laugh"
    엘린 "밤에 몰래 간식 먹으러 갈 때 꼭 거길 밟아."
    show "B_shy"
    엘린 "마지막으로 하나만. 이 집에서 제일 좋아하는 곳은 어디야?"
    menu:
        "거실.":
            엘린 "나도야. 같이 있는 시간이 제일 많은 곳이니까."
        "계단참.":
            엘린 "거기서 이야기 많이 했지. 나도 좋아."
    DoneQ(12)
    엘린 "열두 번째 질문 끝! 이제 너에 대해 꽤 잘 알게 됐어."
    show "B_smile"
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_7:
    scene "BG_DiningRoom"
    show "A_shy"
    "부엌에서 보글보글 냄비 끓는 소리가 난다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "있잖아, 네 칫솔 옆에 내 칫솔 두는 거, 이제 당연해졌다."
    show "A_laugh"
    엘린 "처음엔 욕실 선반 칸 나누느라 한참 회의했는데."
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_8:
    scene "BG_Corridor"
    show "A_smile"
    "현관 쪽에서 슬리퍼 끄는 소리가 다가온다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "달력에 우리 둘 다 쉬는 날 표시해 뒀어. 하트 스티커로."
    show "A_laugh"
    엘린 "이번 달엔 하트가 세 개나 있어!"
    show "A_smile"
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_9:
    scene "BG_Bed"
    show "B_default"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "오늘 장 볼 건데, 뭐 먹고 싶은 거 있어?"
    menu:
        "카레!":
            show "B_smile"
            엘린 "카레 좋다! 감자 크게 썰어 넣을게."
        "엘린이 좋아하는 걸로.":
            show "B_laugh"
            엘린 "그럼 오늘은 내가 좋아하는 된장찌개다!"
    show "B_shy"
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_10:
    scene "BG_Garden"
    show "A_default"
    "엘린이 마당 벤치에서 햇볕을 쬐고 있다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "요즘 뜨개질 배우고 있어. 목도리를 떠 볼까 해."
    show "A_shy"
    엘린 "아직 한 줄 뜨는 데 십 분 걸리지만."
    show "A_smile"
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_11:
    scene "BG_DiningRoom"
    show "A_smile"
    "냉장고 앞에서 엘린이 고민에 빠져 있다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "동네 도서관에서 그림책 읽어 주는 봉사를 시작했어."
    엘린 "애들이 내 목소리 흉내 내는 게 너무 귀여워."
    show "A_laugh"
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_12:
    scene "BG_Corridor"
    show "B_smile"
    "복도 끝 창문으로 햇살이 길게 들어온다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "오늘 택배로 새 머그잔이 왔어. 토끼 그림이야."
    엘린 "하나는 네 거야. 귀가 긴 쪽이 너."
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_13:
    scene "BG_Bed"
    show "A_pout"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "매운 거 잘 먹는 척했는데, 사실 못 먹어."
    show "A_laugh"
    엘린 "지난번 떡볶이 먹고 눈물 난 거, 양파 때문 아니었어."
    show "A_shy"
    "엘린이 숨을 한 번 고르고, 똑바로 바라본다."
    voice "confess4"
    엘린 "너랑 함께하는 하루하루가 좋아. 앞으로도 계속 같이 있고 싶어."
    CompleteConfession(4)
    엘린 "……말하고 나니까 얼굴이 뜨겁다."
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_14:
    scene "BG_Garden"
    show "A_laugh"
    "화단에 새싹이 몇 개 더 올라왔다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "너 잠꼬대하는 거 알아? 어제는 '계란말이'라고 했어."
    show "A_smile"
    엘린 "내일 아침 메뉴는 정해졌네."
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_15:
    scene "BG_DiningRoom"
    show "B_shy"
    "식탁에 머그잔 두 개가 나란히 놓여 있다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "요즘 현관문 여는 소리만 들려도 기분이 좋아져."
    엘린 "아, 물론 택배 아저씨일 때는 빼고."
    show "B_laugh"
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_16:
    scene "BG_Corridor"
    show "A_default"
    "복도 화분에 물을 주던 엘린이 고개를 든다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "주말에 뭐 할 거야?"
    menu:
        "집에서 푹 쉴래.":
            show "A_smile"
            엘린 "나도! 그럼 같이 영화 보자."
        "산책이라도 갈까?":
            show "A_laugh"
            엘린 "좋아. 강변 따라 걷는 거 어때?"
        "아직 모르겠어.":
            show "A_default"
            엘린 "그럼 생각나면 알려 줘."
    show "A_smile"
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_17:
    scene "BG_Bed"
    show "A_smile"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "오늘 하늘 봤어? 구름이 꼭 솜사탕 같아."
    엘린 "어릴 땐 구름 위에 올라가 보고 싶었는데."
    show "A_shy"
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_18:
    scene "BG_Garden"
    show "B_laugh"
    "마당에 나가니 풀 냄새가 바람에 실려 온다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "엄마한테 전화 왔는데, 밥 잘 먹냐고만 다섯 번 물어보셨어."
    show "B_smile"
    엘린 "같이 사는 사람이 잘 챙겨 준다고 했어."
    show "B_shy"
    "엘린이 쿠션을 꼭 끌어안는다."
    엘린 "혼자 사는 동안 밤이 참 길었거든. 지금은 복도 불빛만 봐도 안심돼."
    CompleteConfession(2)
    엘린 "그 불빛이 너라서 다행이야."
    show "B_smile"
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_19:
    scene "BG_DiningRoom"
    show "A_default"
    "엘린이 앞치마 끈을 묶으며 돌아본다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "보드게임 한 판 할래? 지는 사람이 설거지!"
    menu:
        "좋아, 덤벼!":
            show "A_laugh"
            엘린 "후후, 나 이거 꽤 잘해."
        "설거지는 그냥 같이 하자.":
            show "A_smile"
            엘린 "……너 착하다. 그럼 게임은 그냥 재미로!"
    show "A_laugh"
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_20:
    scene "BG_Corridor"
    show "A_smile"
    "외출하려던 참인지, 엘린이 신발장 앞에 서 있다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "오늘 아침에 네가 끓여 둔 보리차, 딱 좋은 온도였어."
    엘린 "그런 사소한 거 하나에 하루가 좋아지더라."
    show "A_default"
    엘린 "동물 중에 뭐가 제일 좋아?"
    menu:
        "강아지.":
            엘린 "나도! 꼬리 흔드는 거 보면 행복해져."
        "고양이.":
            엘린 "그럼 마당 고양이랑 친해져 보자."
    DoneQ(5)
    엘린 "언젠가 같이 동물원 가자."
    show "A_smile"
    엘린 "앞으로도 계속 이렇게 지내자."

label dialogue_9_21:
    scene "BG_Bed"
    show "B_default"
    "엘린의 방 문이 반쯤 열려 있다."
    엘린 "오늘도 와 줘서 고마워."
    엘린 "비 오는 밤에 이렇게 창가에 앉아 있으면 마음이 차분해져."
    menu:
        "따뜻한 코코아 타 올게.":
            show "B_smile"
            엘린 "마시멜로 두 개 넣어 줘."
        "조용히 같이 빗소리 듣자.":
            show "B_shy"
            엘린 "……응. 이런 시간, 참 좋다."
    show "B_shy"
    엘린 "있잖아…… 늘 곁에 있어 줘서 고마워."

label dialogue_9_22:
    scene "BG_Garden"
    show "A_sleepy"
    "엘린이 마당 벤치에서 햇볕을 쬐고 있다."
    엘린 "우리 이렇게 있는 거, 꼭 오래된 가족 같다."
    엘린 "하암…… 어젯밤에 책 읽다가 새벽까지 깨 있었어."
    show "A_surprised"
    엘린 "아, 결말은 말 안 할게. 너도 읽을 거지?"
    show "A_shy"
    "엘린이 손가락을 꼼지락거리며 망설인다."
    voice "confess3"
    엘린 "네가 늦게 오는 날엔, 현관 앞에서 몇 번이나 서성였어."
    CompleteConfession(3)
    엘린 "……이건 비밀로 해 줘."
    show "A_smile"
    엘린 "오늘 얘기, 오래오래 기억할게."

label dialogue_9_23:
    scene "BG_DiningRoom"
    show "A_sad"
    "식탁 위에 장바구니가 놓여 있다."
    엘린 "어서 와. 오늘은 좀 늦었네?"
    엘린 "화분 하나가 시들시들해. 물을 너무 많이 줬나 봐."
    "햇볕이 잘 드는 창가로 화분을 옮겨 주었다."
    show "A_smile"
    엘린 "여기라면 기운 차리겠지? 고마워."
    show "A_laugh"
    엘린 "너랑 있으면 매일이 특별한 날 같아."

label dialogue_9_24:
    scene "BG_Corridor"
    show "B_surprised"
    "복도에 걸린 달력 앞에서 엘린이 뭔가를 적고 있다."
    엘린 "너랑 있는 시간이 제일 좋아."
    엘린 "우와, 밖에 비 온다! 우산 챙겼어?"
    show "B_smile"
    엘린 "현관에 내 노란 우산 있으니까 필요하면 써."
    show "B_shy"
    "엘린이 숨을 한 번 고르고, 똑바로 바라본다."
    voice "confess4"
    엘린 "너랑 함께하는 하루하루가 좋아. 앞으로도 계속 같이 있고 싶어."
    CompleteConfession(4)
    엘린 "……말하고 나니까 얼굴이 뜨겁다."
    show "B_smile"
    엘린 "앞으로도 계속 이렇게 지내자."
