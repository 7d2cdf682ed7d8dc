// SPDX-License-Identifier: GPL-3.0-or-later
// A translator from a table of texts, installed in the application while it lives: a test sees
// a window or a message in another language without a catalogue.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <map>
#include <utility>

namespace pace::testing {

class TableTranslator : public QTranslator {
public:
    // Each translation under its context and English source text.
    using Table = std::map<std::pair<QString, QString>, QString>;

    explicit TableTranslator(Table table) : Table_(std::move(table)) {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }
    TableTranslator(const TableTranslator&) = delete;
    TableTranslator& operator=(const TableTranslator&) = delete;

    [[nodiscard]] bool isEmpty() const override { return Table_.empty(); }
    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        const auto found = Table_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == Table_.end() ? QString() : found->second;
    }

private:
    Table Table_;
};

}  // namespace pace::testing
