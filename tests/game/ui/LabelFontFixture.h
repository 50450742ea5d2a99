#pragma once

#include "EngineFixture.h"

#include <fstream>
#include <sstream>
#include <string>

/// A tiny bitmap font in a temporary folder: "1", "2", "3", "A" and "V", each 18 px wide with a
/// 20 px advance, line height 24, and the pair "AV" kerned by -3.
class LabelFontFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        std::ifstream png(std::string(VORLAK_TEST_RESOURCE_DIR) + "/dot.png", std::ios::binary);
        std::stringstream bytes;
        bytes << png.rdbuf();
        dir.write("page.png", bytes.str());
        std::string fnt =
            "info face=\"tiny\" size=20\n"
            "common lineHeight=24 base=20 scaleW=12 scaleH=12 pages=1\n"
            "page id=0 file=\"page.png\"\n"
            "chars count=5\n";
        for (int id : {49, 50, 51, 65, 86})
            fnt += "char id=" + std::to_string(id) +
                   " x=0 y=0 width=18 height=20 xoffset=0 yoffset=0 xadvance=20 page=0\n";
        fnt += "kernings count=1\nkerning first=65 second=86 amount=-3\n";
        font = dir.write("tiny.fnt", fnt);
    }
    TempDir dir;
    std::string font;
};
