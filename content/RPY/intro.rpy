# Written by content/story/make_story.py; edit the scenes there, then run it.
# The first visit: moving into the shared house.

label intro:
    scene "BG_Corridor"
    music "mati"
    "짐 가방을 끌고 골목 끝 [house] 앞에 섰다. 벽을 타고 오른 덩굴마다 연둣빛 새잎이 돋아 있다."
    "오늘부터 이곳이 새 보금자리다. 집을 함께 쓸 사람이 한 명 있다고 들었다."
    play "sfx_door"
    show "A_surprised"
    voice "intro_01"
    엘린 "아, 왔다! 새로 이사 오는 사람 맞죠?"
    show "A_smile"
    voice "intro_02"
    엘린 "반가워요. 저는 엘린이에요. 이 집에 먼저 살고 있었어요."
    엘린 "짐 무겁죠? 일단 들어와요. 현관 턱 조심하고요."
    menu:
        "잘 부탁해요.":
            show "A_laugh"
            엘린 "저야말로요! 같이 사는 사람이 좋은 사람 같아서 다행이다."
        "집이 예쁘네요.":
            show "A_smile"
            엘린 "그렇죠? 담쟁이가 벽을 다 덮어서 여름엔 초록색 집이 돼요."
    show "B_default"
    엘린 "아, 참. 저 스물두 살인데, 혹시 우리 나이 비슷하지 않아요?"
    "서로 나이를 말해 보니, 한두 살밖에 차이가 나지 않았다."
    엘린 "그럼 말 편하게 할까요? 같이 사는데 계속 존댓말이면 어색하잖아요."
    menu:
        "좋아, 편하게 하자.":
            show "B_laugh"
            voice "intro_03"
            엘린 "좋아! 그럼 이제부터 반말이다. 잘 부탁해!"
        "천천히 바꿔 가자.":
            show "B_smile"
            엘린 "그래, 천천히. ……벌써 반말 했다, 우리."
    scene "BG_Playroom"
    show "A_smile"
    "엘린이 집 안을 안내해 준다. 햇살이 드는 거실, 작은 부엌, 삐걱거리는 계단."
    엘린 "여기가 거실이야. 같이 쓰는 공간이니까 편하게 써."
    엘린 "나는 보통 이 소파에 있어. 심심하면 언제든 말 걸어."
    엘린 "부엌 찬장은 위 칸이 내 거, 아래 칸이 네 거. 냉장고 음식엔 이름 쓰기!"
    엘린 "계단은 세 번째 칸이 제일 크게 삐걱거려. 밤늦게 올라갈 땐 건너뛰어."
    show "A_default"
    엘린 "아, 그리고 이 집에서 지내는 요령을 적어 둔 메모가 있어. 한번 봐 줘."
    InvokeTutorialPage
    show "A_smile"
    엘린 "다 봤어? 모르는 거 있으면 나한테 물어보면 돼."
    show "A_shy"
    voice "intro_04"
    엘린 "앞으로 잘 지내 보자. 이 집, 분명 더 좋아질 거야."
    saveInt("intro", 1)
