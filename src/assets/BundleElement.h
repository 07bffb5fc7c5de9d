/*
 * Pairs a bundle's name with a flag for its arrival.
 */
#pragma once
// A bundle to fetch.
#include <string>

class BundleElement {
public:
    explicit BundleElement(std::string name) : bundleName(std::move(name)) {}
    std::string bundleName;
    std::string checksum;
    bool isDownloaded = false;
};
