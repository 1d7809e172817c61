#pragma once

#include <span>

#include "setupmodule/records/records.h"

// The slot behind a control of the wizard pages; empty for an id that has none.
std::span<char> FindField(short controlId, CompanyRecord& company, ContactRecord& contact);
