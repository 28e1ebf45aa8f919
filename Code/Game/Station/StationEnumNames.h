/*
 * Pairs each enumerator of three shared enumerations with a text spelled exactly like it, so a
 * text changed here no longer matches data written with the old spelling.
 */
#pragma once
// The names under which station data files spell the shared enumerations.
#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/CardinalDirections.h"
#include "Game/Abstraction/Enums.h"
#include "Game/Abstraction/Station/QueueType.h"

// The pairs are listed by hand, so a new enumerator gets a name only when a pair is added here.
ACADEMY_ENUM_NAMES(Game::Abstraction::Station::QueueType, {Game::Abstraction::Station::QueueType::Single, "Single"},
                   {Game::Abstraction::Station::QueueType::PerSeat, "PerSeat"});
ACADEMY_ENUM_NAMES(Game::Abstraction::Enums::Orientation,
                   {Game::Abstraction::Enums::Orientation::Horizontal, "Horizontal"},
                   {Game::Abstraction::Enums::Orientation::Vertical, "Vertical"});
// Each pair names its enumerator outright, so the order of the pairs does not decide which text
// belongs to which direction.
ACADEMY_ENUM_NAMES(Game::Abstraction::CardinalDirections, {Game::Abstraction::CardinalDirections::North, "North"},
                   {Game::Abstraction::CardinalDirections::East, "East"},
                   {Game::Abstraction::CardinalDirections::West, "West"},
                   {Game::Abstraction::CardinalDirections::South, "South"},
                   {Game::Abstraction::CardinalDirections::NorthEast, "NorthEast"},
                   {Game::Abstraction::CardinalDirections::NorthWest, "NorthWest"},
                   {Game::Abstraction::CardinalDirections::SouthEast, "SouthEast"},
                   {Game::Abstraction::CardinalDirections::SouthWest, "SouthWest"});
