/*
 * Keeps lists of hint steps by type and runs one list at a time. StartAccwiz picks the list and
 * enters its first step, NextStep moves on by index, and running past the end closes the
 * walkthrough and hides the hint screen. The current list is a pointer into the dictionary, so a
 * list has to be ended before it is emptied.
 */
#include "gui/guide/AccwizMgr.h"

#include <algorithm>

#include "gui/guide/AccwizFactory.h"
#include "gui/guide/AccwizFrame.h"

void AccwizMgr::Init() { AccwizFactory::BuildAllInfo(*this); }

void AccwizMgr::Register(int type, const std::shared_ptr<Accwiz>& accwiz) {
    auto& list = m_accwizDataDic.GetOrAdd(type);
    if (std::find(list.begin(), list.end(), accwiz) == list.end()) list.push_back(accwiz);
}

void AccwizMgr::UnRegister(int type) {
    if (Steps* s = m_accwizDataDic.Find(type)) {
        // Clearing empties the list but keeps its key, which is why IsRegister also tests for an
        // empty list.
        if (m_currentAccwizList == s) EndAccwiz();
        s->clear();
    }
}

void AccwizMgr::StartAccwiz(int type) {
    if (!IsRegister(type)) return;
    m_currentAccwizList = m_accwizDataDic.Find(type);
    ActiveCurrentAccwiz(0);
}

void AccwizMgr::ActiveCurrentAccwiz(int curIdx) {
    // With three steps, NextStep from index 2 asks for 3 and lands here, which is the normal way a
    // walkthrough ends.
    if (!m_currentAccwizList || curIdx < 0 || curIdx >= static_cast<int>(m_currentAccwizList->size())) {
        EndAccwiz();
        return;
    }
    if (m_currentAccwiz) m_currentAccwiz->Exit();
    m_currentAccwizIdx = curIdx;
    m_currentAccwiz = (*m_currentAccwizList)[static_cast<std::size_t>(curIdx)];
    m_currentAccwiz->Enter();
}

void AccwizMgr::NextStep() {
    if (!m_currentAccwizList) return;
    ActiveCurrentAccwiz(m_currentAccwizIdx + 1);
}

void AccwizMgr::EndAccwiz() {
    DeActiveCurrentAccwiz();
    m_currentAccwizList = nullptr;
    m_currentAccwizIdx = -1;
    if (AccwizFrame::Instance) AccwizFrame::Instance->HideUI();
}

void AccwizMgr::DeActiveCurrentAccwiz() {
    if (m_currentAccwiz) m_currentAccwiz->Exit();
    m_currentAccwiz.reset();
}
