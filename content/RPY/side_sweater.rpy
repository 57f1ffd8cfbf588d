# Written by content/story/make_story.py; edit the scenes there, then run it.
label dlc_sweater_1:
    scene "BG_Corridor"
    show "A_default"
    엘린 "아침 공기가 제법 차가워졌네. 옷장에서 니트 꺼냈어."
    saveInt("dlc_sweater_progress", 2)
    show "A_smile_sweater"
    "크림색 꽈배기 니트에 진한 청바지, 발목까지 오는 갈색 부츠. 엘린이 현관 거울 앞에서 한 바퀴 돈다."
    엘린 "작년 겨울에 구제 가게에서 찾은 거야. 소매가 좀 길지만 그래서 더 따뜻해."
    엘린 "오늘 공원에서 벼룩시장 열린대. 같이 구경 갈래?"
    menu:
        "좋아, 가자.":
            show "A_laugh_sweater"
            엘린 "그럼 따뜻한 거 하나 걸치고 나와. 바람 분대."
        "추운데 괜찮겠어?":
            show "A_pout_sweater"
            엘린 "이 니트 입었잖아. 걱정 마, 끄떡없어."
    show "A_smile_sweater"
    엘린 "장바구니도 챙겨야지. 뭘 건질지 모르니까."

label dlc_sweater_2:
    scene "BG_Street"
    music "event_happy"
    show "A_smile_sweater"
    엘린 "와, 생각보다 사람 많다. 저기 헌책 파는 데부터 보자!"
    saveInt("dlc_sweater_progress", 3)
    "공원 산책로를 따라 돗자리와 접이식 탁자가 늘어서 있다. 낡은 그릇, 손때 묻은 동화책, 털실 뭉치."
    show "A_surprised_sweater"
    엘린 "이 머그잔 봐. 손잡이가 하트 모양이야. 천 원이래!"
    menu:
        "두 개 사서 하나씩 쓰자.":
            show "A_shy_sweater"
            엘린 "하나씩? ……응, 좋다. 우리 집 식탁에 올려 두자."
        "엘린한테 잘 어울려.":
            show "A_laugh_sweater"
            엘린 "머그잔이 어울린다는 말은 처음 들어 봐. 그래도 살래."
    show "A_smile_sweater"
    "엘린은 가게 아주머니와 한참 이야기를 나누더니, 신문지에 싼 머그잔을 소중히 안고 돌아온다."
    엘린 "아주머니가 덤으로 털실도 주셨어. 늘어난 소매를 이걸로 꿰매래."

label dlc_sweater_3:
    scene "BG_Stair"
    show "A_smile_sweater"
    엘린 "손 시리지? 코코아 타 왔어. 오늘 산 머그잔에."
    saveInt("dlc_sweater_progress", 0)
    "계단참 창가에 나란히 앉는다. 노을빛이 니트의 꽈배기 무늬 위로 내려앉는다."
    show "A_sleepy_sweater"
    엘린 "따뜻한 거 마시니까 졸리다. 오늘 많이 걸었나 봐."
    menu:
        "다음 벼룩시장에도 같이 가자.":
            show "A_smile_sweater"
            엘린 "약속이야. 그땐 네 니트도 하나 찾아 주자."
        "소매는 내가 꿰매 줄게.":
            show "A_laugh_sweater"
            엘린 "바느질할 줄 알아? 그럼 같이 하자. 내가 가르쳐 줄게."
    show "A_smile_sweater"
    엘린 "오늘 고마워. 이 니트 입을 때마다 오늘 생각날 것 같아."
