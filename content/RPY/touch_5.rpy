# Written by content/story/make_story.py; edit the scenes there, then run it.
# Touches and idle lines, affection group 5: close friends who look out for each other.

label action_5_0_0:
    show "A_smile"
    엘린 "뭐 생각해? 얼굴이 진지하다."
    엘린 "다 정리되면 들려줘. 재촉은 안 할게."

label action_5_0_1:
    show "B_default"
    "엘린이 뜨개바늘을 부지런히 움직이고 있다. 목도리가 손바닥만큼 자랐다."
    엘린 "겨울 전에 끝낼 수 있을까? 색깔은 아직 비밀."

label action_5_1_0:
    show "A_smile"
    "엘린의 머리를 살살 쓰다듬었다."
    엘린 "따뜻하다, 네 손. 오늘 하루가 이걸로 괜찮아졌어."

label action_5_1_1:
    show "B_laugh"
    "자다 일어나 뻗친 엘린의 뒷머리를 꾹 눌러 주었다."
    엘린 "또 뻗쳤어? 이 머리는 물 묻혀도 안 가라앉아. 포기했어."

label action_5_1_2:
    show "A_shy"
    "엘린의 머리를 쓰다듬으며, 잘했다고 말해 주었다."
    엘린 "응…… 나 오늘 좀 잘했지? 누가 알아봐 주니까 눈물 날 것 같다."

label action_5_1_3:
    show "B_smile"
    "엘린의 머리에 털모자를 푹 씌워 주었다."
    엘린 "이거 네 모자잖아. 빌려주는 거야? 그럼 장 보고 올 때까지만."

label action_5_2_0:
    show "A_surprised"
    "엘린의 볼에 묻은 물감을 닦아 주려다, 손이 입가 쪽으로 내려가자 엘린이 몸을 뺐다."
    엘린 "앗, 입 쪽은 안 돼. 물감은 세수하면 지워져."

label action_5_2_1:
    show "B_pout"
    "입술 가까이 손끝을 가져가자, 엘린이 뒤로 물러서며 손을 내저었다."
    엘린 "입은 안 돼. 우리 사이가 가까워도 그건 달라지지 않아."

label action_5_2_2:
    show "A_pout"
    "손이 닿기 전에, 엘린이 손바닥으로 손등을 톡 쳐 냈다."
    엘린 "하지 마. 싫다는 걸 알면서 하는 장난은 장난이 아니야."

label action_5_2_3:
    show "B_default"
    "엘린은 말없이 한 발 물러선 뒤, 천천히 고개를 저었다."
    엘린 "그만. 입은 안 돼. 이건 앞으로도 똑같을 거야."

label action_5_3_0:
    show "A_surprised"
    "손을 뻗자, 엘린이 닿기 전에 카디건 앞을 여미며 한 걸음 물러섰다."
    엘린 "어, 거기는 안 돼. 그쪽으로는 손 뻗지 마."

label action_5_3_1:
    show "B_pout"
    "엘린이 다가오는 손을 보고 옆으로 한 걸음 비켜섰다."
    엘린 "거기는 만지는 데가 아니야. 안 돼."

label action_5_3_2:
    show "A_pout"
    "손이 가까이 가기 전에, 엘린이 팔을 들어 막고 뒤로 물러섰다."
    엘린 "싫어. 그런 손장난, 하나도 안 웃겨. 하지 마."

label action_5_3_3:
    show "B_default"
    "엘린이 손을 피하고, 목소리를 낮춰 또박또박 말했다."
    엘린 "안 돼. 너를 믿으니까 하는 말이야. 그 믿음 지켜 줘."

label action_5_4_0:
    show "A_surprised"
    "엘린의 다리 쪽으로 손을 뻗자, 엘린이 멈춰 서서 발을 뒤로 뺐다."
    엘린 "어, 다리는 안 돼. 걸려 넘어지면 둘 다 다쳐."

label action_5_4_1:
    show "B_pout"
    "무릎 쪽으로 향한 손을, 엘린이 닿기 전에 옆으로 밀어냈다."
    엘린 "다리는 건드리지 마. 그건 싫어."

label action_5_4_2:
    show "A_pout"
    "엘린이 손을 피해 일부러 멀찍이 떨어져 섰다."
    엘린 "하지 마. 안 된다고 했는데 또 그러면 나도 거리를 둘 수밖에 없어."

label action_5_4_3:
    show "B_default"
    "손이 다가오기 전에 엘린이 한 걸음 물러서서, 팔짱을 낀 채 똑바로 보았다."
    엘린 "그만. 다리는 안 돼. 더 말 안 해도 알 거라고 믿어."

label action_5_6_0:
    show "A_smile"
    "엘린의 손을 살며시 잡았다. 창밖은 벌써 어둑하다."
    엘린 "아까 불 꺼진 복도를 혼자 지나올 때 좀 무서웠는데, 이제 괜찮다."

label action_5_6_1:
    show "B_laugh"
    "엘린이 젓가락을 떨어뜨리려는 순간, 손을 받쳐 주었다."
    엘린 "나이스 캐치! 오늘 반찬이 살았다."

label action_5_6_2:
    show "A_shy"
    "엘린의 손을 잡고 나란히 섰다."
    엘린 "이렇게 있으면 하고 싶은 말이 저절로 생각나. 잠깐만 이대로 있자."

label action_5_6_3:
    show "B_smile"
    "매니큐어를 바르던 엘린이 손을 내밀었다. 손끝을 살짝 잡고 들여다보았다."
    엘린 "어때, 색 괜찮아? 봄 느낌으로 골라 봤어."

label action_5_7_0:
    show "A_surprised"
    "허리춤으로 손이 가자, 엘린이 재빨리 돌아서서 손을 피했다."
    엘린 "앗, 허리는 안 돼! 부를 거면 어깨 톡톡."

label action_5_7_1:
    show "B_pout"
    "손이 닿기 전에, 엘린이 손목을 가볍게 붙잡아 멈췄다."
    엘린 "거기는 안 돼. 가까운 사이일수록 조심해 줘."

label action_5_7_2:
    show "A_pout"
    "엘린이 다가오는 손을 보고, 빙 돌아서 거리를 두었다."
    엘린 "하지 마. 허리는 싫어. 웃으면서 말할 때 들어 줘."

label action_5_7_3:
    show "B_default"
    "엘린이 손을 피하고 나서, 한참 동안 아무 말도 하지 않았다."
    엘린 "……안 돼. 이번엔 진짜로 속상해. 다시는 하지 마."
