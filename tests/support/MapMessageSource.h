// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A language module's catalogue in miniature: answers only the identifiers it
// is given, and ActiveSource makes it answer every lookup for one scope.

#include <map>

#include "MessageCatalogue.h"

namespace tryngo {

class MapSource : public MessageSource {
public:
    explicit MapSource(std::map<MessageId, QString> texts) : texts_(std::move(texts)) {}
    QString Lookup(MessageId id) const override {
        auto it = texts_.find(id);
        return it == texts_.end() ? QString() : it->second;
    }

private:
    std::map<MessageId, QString> texts_;
};

struct ActiveSource {
    explicit ActiveSource(const MessageSource* s) { SetActiveMessageSource(s); }
    ~ActiveSource() { SetActiveMessageSource(nullptr); }
};

}  // namespace tryngo
