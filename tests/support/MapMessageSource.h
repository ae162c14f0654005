// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A language module's catalogue in miniature: answers only the identifiers it
// is given, and ActiveSource makes it answer every lookup for one scope.

#include <map>

#include "MessageCatalogue.h"

class MapSource : public tryngo::MessageSource {
public:
    explicit MapSource(std::map<tryngo::MessageId, QString> texts) : texts_(std::move(texts)) {}
    QString Lookup(tryngo::MessageId id) const override {
        auto it = texts_.find(id);
        return it == texts_.end() ? QString() : it->second;
    }

private:
    std::map<tryngo::MessageId, QString> texts_;
};

struct ActiveSource {
    explicit ActiveSource(const tryngo::MessageSource* s) { tryngo::SetActiveMessageSource(s); }
    ~ActiveSource() { tryngo::SetActiveMessageSource(nullptr); }
};
