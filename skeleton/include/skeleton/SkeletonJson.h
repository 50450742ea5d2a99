#pragma once

#include <memory>
#include <string>

namespace skeleton {

class Atlas;
class SkeletonData;

/// Reads our skeleton JSON and binds its region attachments to an atlas.
class SkeletonJson {
public:
    /// Null (logged) when the text is not a skeleton; bad elements are logged and skipped.
    /// `scale` multiplies every length; `source` names the file in log lines.
    static std::shared_ptr<SkeletonData> parse(const std::string& text, std::shared_ptr<const Atlas> atlas,
                                               float scale, const std::string& source);
};

} // namespace skeleton
