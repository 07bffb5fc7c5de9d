#pragma once
// Language ids: also the keys of server mail texts and the stored setting "language".
#include <cstdint>

class StringLanguage {
public:
    static inline const int32_t lang_English = 1;
    static inline const int32_t lang_CnZh = 2;
    static inline const int32_t lang_CnTw = 3;
    static inline const int32_t lang_kr = 4;
    static inline const int32_t lang_jp = 5;
    static inline const int32_t lang_th = 6;
    static inline const int32_t lang_vn = 7;
};
