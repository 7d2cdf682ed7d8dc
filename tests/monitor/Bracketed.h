// SPDX-License-Identifier: GPL-3.0-or-later
// A translation that shows which texts go through the translators: every text of the given
// contexts in brackets ("[Start]", "[car %1]" filled as "[car 5]"), installed while it lives.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <utility>

namespace pace::testing {

class Bracketed : public QTranslator {
public:
    explicit Bracketed(QStringList contexts) : Contexts_(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~Bracketed() override { QCoreApplication::removeTranslator(this); }
    Bracketed(const Bracketed&) = delete;
    Bracketed& operator=(const Bracketed&) = delete;

    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        if (!Contexts_.contains(QString::fromUtf8(context))) return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
    [[nodiscard]] bool isEmpty() const override { return false; }

private:
    QStringList Contexts_;
};

}  // namespace pace::testing
