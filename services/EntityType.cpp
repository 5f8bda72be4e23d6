/*
 * Maps each kind to a string literal, so the returned pointer stays valid for the whole run and
 * the caller frees nothing.
 */
#include "services/EntityType.hpp"

const char* EntityTypeName(EntityType type) {
  switch (type) {
    case EntityType::Invalid: return "Invalid";
    case EntityType::BlockPlaceholder: return "BlockPlaceholder";
    case EntityType::Block: return "Block";
    case EntityType::Digit: return "Digit";
    case EntityType::Point: return "Point";
    case EntityType::TutorialHand: return "TutorialHand";
    case EntityType::Coin: return "Coin";
  }
  // A number read from data that names no kind.
  return "Unknown";
}
