/*
 * Pairs each listed StudentEmotion value with a text name through ACADEMY_ENUM_NAMES, each string
 * spelling its enumerator exactly.
 */
#pragma once
// The emotions by name, so data (clip event arguments, fields) may spell them out.
#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/Student/StudentEmotion.h"

// The strings are what data spells out, so changing one breaks data that uses the old spelling,
// while an enumerator can be renamed if its string stays. An emotion added to the enum needs an
// entry here before data can name it. The macro stands outside any namespace, which is why the
// names are written in full.
ACADEMY_ENUM_NAMES(Game::Abstraction::Student::StudentEmotion,
                   {Game::Abstraction::Student::StudentEmotion::Happy, "Happy"},
                   {Game::Abstraction::Student::StudentEmotion::Sad, "Sad"},
                   {Game::Abstraction::Student::StudentEmotion::Angry, "Angry"},
                   {Game::Abstraction::Student::StudentEmotion::Alert, "Alert"},
                   {Game::Abstraction::Student::StudentEmotion::Embarrassed, "Embarrassed"},
                   {Game::Abstraction::Student::StudentEmotion::Stinky, "Stinky"},
                   {Game::Abstraction::Student::StudentEmotion::Attention, "Attention"},
                   {Game::Abstraction::Student::StudentEmotion::Cry, "Cry"},
                   {Game::Abstraction::Student::StudentEmotion::Dazed, "Dazed"},
                   {Game::Abstraction::Student::StudentEmotion::Laugh, "Laugh"},
                   {Game::Abstraction::Student::StudentEmotion::Heart, "Heart"},
                   {Game::Abstraction::Student::StudentEmotion::Smile, "Smile"},
                   {Game::Abstraction::Student::StudentEmotion::Star, "Star"},
                   {Game::Abstraction::Student::StudentEmotion::Poop, "Poop"},
                   {Game::Abstraction::Student::StudentEmotion::Like, "Like"},
                   {Game::Abstraction::Student::StudentEmotion::Dislike, "Dislike"},
                   {Game::Abstraction::Student::StudentEmotion::Tired, "Tired"});
