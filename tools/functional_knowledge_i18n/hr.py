"""Croatian: mamac, boili, bazni mix, vezivo, privlačnost, otpuštanje (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Autolizirani kvasac: cijeli kvasac razgrađen vlastitim enzimima; topljivi pikantni dio zajedno sa "
            "staničnim stijenkama, oko 50 posto proteina.",
        "primaryFunctions[0]": "Daje bogatu, pikantnu privlačnost kvasca koja djeluje cijele godine.",
        "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
        "mechanisms[0].summary":
            "Osušene stanice kvasca donose proteine, vitamine B i stanične stijenke; pikantni topljivi dio "
            "postupno se otpušta, dok stanične stijenke ostaju u mamcu.",
        "practicalUses.summary":
            "1 do 10 posto suhe smjese; u isporučenom stanju oko 50 posto proteina i 1 posto masti.",
        "doughEffects.summary":
            "Topljivi dio otapa se u jajima, a stanične stijenke upijaju tekućinu, pa se tijesto tijekom "
            "odmaranja malo učvrsti.",
        "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
        "finishedBaitEffects.summary": "Pikantni mamci bogati vitaminima B, s ujednačenim otpuštanjem.",
        "limitations[0]": "Izrazitog okusa: iznad otprilike 10 posto prevladava u mamcu.",
        "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
        "comparisons[0].summary":
            "Ekstrakt kvasca nema staničnih stijenki i potpuno je topljiv; {{ingredient:autolysed_yeast}} ih "
            "zadržava i otpušta sporije.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Kvasac razgrađen vlastitim enzimima.",
        "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n"
                    "• Koristite 1–10 % suhe smjese",
        "inTheDough": "Tijekom odmaranja malo se učvrsti.",
        "duringCooking": "Tijekom kuhanja malo se mijenja.",
        "finishedBait": "Pikantni mamci s ujednačenim otpuštanjem.",
        "watchOut": "• Ne pretjerujte s količinom\n• Nije sav njegov dušik protein",
        "comparedWith[0].text": "Ekstrakt kvasca potpuno je topljiv.",
    },
}
