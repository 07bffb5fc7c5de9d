/*
 * Turns an entry code into fixed wording for the log, giving the named and unnamed form of a kind
 * the same text, so only IsNamed tells them apart.
 */
#include "save/SaveEntry.h"

// Returns a string literal: never null, valid for the whole run and not to be freed.
const char* SaveEntry::Describe(uint8_t c) {
    // The labels repeat the header's values as bare numbers, so renumbering a constant there means
    // changing its case here too.
    switch (c) {
        case 0: return "invalid";
        case 1:
        case 2: return "reference node";
        case 3:
        case 4: return "struct node";
        case 5: return "end of node";
        case 6: return "start of array";
        case 7: return "end of array";
        case 8: return "primitive array";
        case 9:
        case 10: return "internal reference";
        case 11:
        case 12: return "external reference by index";
        case 13:
        case 14: return "external reference by guid";
        case 15:
        case 16: return "signed byte";
        case 17:
        case 18: return "byte";
        case 19:
        case 20: return "16-bit integer";
        case 21:
        case 22: return "16-bit unsigned integer";
        case 23:
        case 24: return "32-bit integer";
        case 25:
        case 26: return "32-bit unsigned integer";
        case 27:
        case 28: return "64-bit integer";
        case 29:
        case 30: return "64-bit unsigned integer";
        case 31:
        case 32: return "32-bit float";
        case 33:
        case 34: return "64-bit float";
        case 35:
        case 36: return "decimal";
        case 37:
        case 38: return "character";
        case 39:
        case 40: return "text";
        case 41:
        case 42: return "guid";
        case 43:
        case 44: return "boolean";
        case 45:
        case 46: return "null";
        case 47: return "type name";
        case 48: return "type id";
        case 49: return "end of stream";
        // The named form is the even code here, 50, while earlier pairs have it odd, as in 23 and
        // 24.
        case 50:
        case 51: return "external reference by text";
        // Bytes 52 to 255 end here, so a stray value still yields printable text.
        default: return "unknown";
    }
}
