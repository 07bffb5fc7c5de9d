/*
 * Names the campaign category numbers as compile-time constants.
 */
#pragma once
class CommersialCategory {
public:
    static constexpr int legendCrew = 1;
    static constexpr int bingo = 2;
};
