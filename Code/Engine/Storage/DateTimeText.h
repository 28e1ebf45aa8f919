#pragma once
// The text forms of date-times and time spans in saved data.
//
// Date-time: yyyy-MM-ddTHH:mm:ss, then up to seven digits of fraction (trailing zeros
// dropped, none at all for a whole second), then the kind: "Z" for UTC, the UTC offset
// ("+01:00", "-05:30") for a local value, nothing for an unspecified one. The never-saved
// default (ticks 0, unspecified) is therefore 0001-01-01T00:00:00.
// A local value is written with the offset of the injected clock, and read back as a local
// value at the current offset: a text written under another offset is converted through UTC,
// so the moment is kept even when the player has changed time zone.
//
// Time span: [-][d.]hh:mm:ss[.fffffff], days only when the span reaches a day, seven digits of
// fraction when there is one.
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/TimeSpan.h"
#include "Engine/Storage/Result.h"

namespace Engine::Storage {

std::string FormatDateTime(Core::DateTime value, Core::TimeSpan localOffset);
// The same text appended (a save writes it without a string of its own).
void AppendDateTime(std::string& out, Core::DateTime value, Core::TimeSpan localOffset);
// Anything but the form above (or a value outside 0001-01-01..9999-12-31 once converted)
// is an error whose message quotes the text.
Result<Core::DateTime> ParseDateTime(std::string_view text, Core::TimeSpan localOffset);

std::string FormatTimeSpan(Core::TimeSpan value);
Result<Core::TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace Engine::Storage
