/*
 * Looks a review's words up by its id: id 7 reads the key "review_7", and the text field isn't
 * consulted.
 */
#include "design/ReviewConfig.h"

#include "design/DesignText.h"

std::string ReviewConfig::Text() const { return DesignText::Get("review_" + std::to_string(id)); }
