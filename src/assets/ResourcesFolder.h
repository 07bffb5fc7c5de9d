#pragma once
// The engine's resources folder: text resources shipped with the app, read by
// resource path ("Json/city" is "<root>/Json/city.json") through the current
// engine::FileSystem. The root defaults to the build's content folder and can
// be set for an installed build or a test.
#include <string>

class ResourcesFolder {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // The file a resource path maps to.
    static std::string FilePath(const std::string& resourcePath);
    // The text of the resource; false when there is none.
    static bool LoadText(const std::string& resourcePath, std::string& out);
};
