#pragma once
// Best scores of songs and weeks and the rating of each song's best score, kept in the
// game's settings save and written through on every change. Keys are the name's path form
// followed by the difficulty's chart suffix ("" for the default difficulty, "-hard" ...).
#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/MapObj.h"

namespace backend {

class Highscore : public runtime::Object {
    LUMEN_OBJECT(Highscore)

    static runtime::Ref<runtime::MapObj> weekScores;
    static runtime::Ref<runtime::MapObj> songScores;
    static runtime::Ref<runtime::MapObj> songRating;

    static void load();
    static std::string formatSong(const std::string& song, int32_t diff);
    static int32_t getScore(const std::string& song, int32_t diff);
    static double getRating(const std::string& song, int32_t diff);
    static int32_t getWeekScore(const std::string& week, int32_t diff);
    static void saveScore(const std::string& song, int32_t score = 0, int32_t diff = 0, double rating = -1);
    static void saveWeekScore(const std::string& week, int32_t score = 0, int32_t diff = 0);
    static void resetSong(const std::string& song, int32_t diff = 0);
    static void resetWeek(const std::string& week, int32_t diff = 0);
    static void setScore(const std::string& song, int32_t score);
    static void setWeekScore(const std::string& week, int32_t score);
    static void setRating(const std::string& song, double rating);
};

}  // namespace backend
