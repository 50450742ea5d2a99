#pragma once

#include <string>

/// One row of the online ranking, as the server listed it (already checked by the ranking client).
struct RANK_INFO {
    int hero = 0;                 // JSON key "char": 0 to 2
    std::string country = "US";   // two capital letters naming a flag image
    std::string name = "playerName";
    int score = 0;
};
