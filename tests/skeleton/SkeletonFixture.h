#pragma once

#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>

// The test skeleton: root -> body (at 10,20) -> arm (at 30,0 of body, turned 90 degrees).
// Slots: "body" (torso region), "weapon" (blade region on the arm), "shield" (on the root, wholly at
// negative y, hidden by "attack"), "empty" (no attachment). Skins: default and "weapon2" (a longer
// blade only). "run" loops for 1 s turning the body; "attack" is a 0.5 s one-shot.
namespace skeleton_test {

inline const char* kSkeletonJson = R"({
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "length": 30, "x": 10, "y": 20 },
    { "name": "arm", "parent": "body", "length": 20, "x": 30, "rotation": 90 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "torso" },
    { "name": "weapon", "bone": "arm", "color": "FFFFFFFF", "attachment": "blade" },
    { "name": "shield", "bone": "root", "attachment": "shield" },
    { "name": "empty", "bone": "root" }
  ],
  "skins": {
    "default": {
      "body": { "torso": { "path": "torso", "width": 20, "height": 40 } },
      "weapon": { "blade": { "path": "blade1", "x": 10, "width": 20, "height": 4 } },
      "shield": { "shield": { "y": -10, "width": 10, "height": 4 } }
    },
    "weapon2": {
      "weapon": { "blade": { "path": "blade2", "x": 15, "width": 30, "height": 6 } }
    }
  },
  "animations": {
    "run": {
      "bones": {
        "body": {
          "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ],
          "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" }, { "time": 0.5, "x": 0, "y": 8 } ]
        }
      }
    },
    "attack": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 0.5, "angle": -90 } ] } },
      "slots": {
        "shield": { "attachment": [ { "time": 0, "name": null } ] },
        "weapon": { "color": [ { "time": 0, "color": "FFFFFFFF" }, { "time": 0.5, "color": "FF000000" } ] }
      }
    }
  }
})";

inline const char* kAtlasA = R"(# page and four regions, untrimmed
page id=0 file="test_a.png" width=128 height=64
region name="torso" page=0 x=0 y=0 width=20 height=40
region name="blade1" page=0 x=20 y=0 width=20 height=4
region name="blade2" page=0 x=20 y=4 width=30 height=6
region name="shield" page=0 x=64 y=0 width=4 height=10 rotated=true
)";

// Every slot empty: no visible region at all.
inline const char* kBareJson = R"({
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "s", "bone": "root" } ]
})";

// Same names; the torso is trimmed and there is no shield region.
inline const char* kAtlasB = R"(page id=3 file="test_b.png" width=64 height=64
region name="torso" page=3 x=0 y=0 width=10 height=40 offsetX=5 origWidth=20 origHeight=40
region name="blade1" page=3 x=10 y=0 width=20 height=4
region name="blade2" page=3 x=10 y=4 width=30 height=6
)";

/// A rectangle within a ten-thousandth of (x, y, w, h).
inline void expectRect(const engine::Rect& r, float x, float y, float w, float h, const std::string& what)
{
    EXPECT_NEAR(r.origin.x, x, 1e-4) << what;
    EXPECT_NEAR(r.origin.y, y, 1e-4) << what;
    EXPECT_NEAR(r.size.width, w, 1e-4) << what;
    EXPECT_NEAR(r.size.height, h, 1e-4) << what;
}

} // namespace skeleton_test
