#pragma once
// An answer of the quiz page: a label that, clicked while it shows text, sends
// "selectAnswer" with its answer id.
#include "engine/core/Component.h"

#include <cstdint>

class QueryAnswerItem : public engine::Component {
public:
    QueryAnswerItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnClick();

    int32_t answerId = 0;
};
