#pragma once
// Marks a value pair as a range for the editor; nothing reads it at run time.
struct MinMaxRangedAttribute {
    MinMaxRangedAttribute(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
};
