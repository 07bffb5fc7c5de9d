#pragma once
// The walkthrough hints: short lists of steps, each pointing at one widget
// with a text, advanced by the hint screen's button.
#include <memory>
#include <vector>

#include "design/IntMap.h"
#include "gui/guide/Accwiz.h"

class AccwizMgr {
public:
    using Steps = std::vector<std::shared_ptr<Accwiz>>;

    void Init();
    void Register(int type, const std::shared_ptr<Accwiz>& accwiz);
    bool IsRegister(int type) const {
        return m_accwizDataDic.ContainsKey(type) && !m_accwizDataDic.Find(type)->empty();
    }
    void UnRegister(int type);
    void StartAccwiz(int type);
    void ActiveCurrentAccwiz(int curIdx);
    void NextStep();
    void EndAccwiz();
    void DeActiveCurrentAccwiz();

    IntMap<Steps> m_accwizDataDic;
    const Steps* m_currentAccwizList = nullptr;
    std::shared_ptr<Accwiz> m_currentAccwiz;
    int m_currentAccwizIdx = -1;
};
