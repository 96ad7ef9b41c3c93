/*
 * Fills in the state that shop items share: init takes the level, and describe and setTexts store
 * what the getters later return.
 */
#include "Entities/Items/Buyable.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

bool Buyable::init(int level) {
    // Level 1 is stored as 0; getLevel adds the 1 back.
    levelIndex_ = level - 1;
    return true;
}

void Buyable::describe(BuyableGroup group, int maxLevel, BuyableCurrency currency, float price) {
    group_ = group;
    maxLevel_ = maxLevel;
    currency_ = currency;
    price_ = price;
}

void Buyable::setTexts(std::string name, std::string desc, std::string descDetail, std::string maxedDescDetail) {
    name_ = std::move(name);
    desc_ = std::move(desc);
    descDetail_ = std::move(descDetail);
    maxedDescDetail_ = std::move(maxedDescDetail);
}

std::string formatItemText(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // Writes at most 255 characters and a terminating zero; longer text is cut.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}
