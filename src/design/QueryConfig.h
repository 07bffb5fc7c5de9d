/*
 * One quiz row: the question and its answers. No field here marks which answer is right.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class QueryConfig {
public:
    int32_t id = 0;
    std::string quizText;
    std::vector<std::string> answers;
};
