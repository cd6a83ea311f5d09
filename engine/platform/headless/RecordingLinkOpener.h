#pragma once
// A link opener that only remembers what it was asked to open.
#include <string>
#include <vector>

#include "engine/services/LinkOpener.h"

namespace engine {

class RecordingLinkOpener : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace engine
