// SPDX-License-Identifier: GPL-3.0-or-later
// A translator that shows which texts went through translation: each text of its contexts comes
// back marked, "»source«", its places (%1 ...) kept; texts of other contexts stay as they are.
// Installed in the application while it lives.
#pragma once

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <utility>

namespace pace::testing {

class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QStringList contexts) : Contexts_(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    // `text` as this translator gives it.
    [[nodiscard]] static QString Marked(const QString& text) {
        return QStringLiteral("\u00bb%1\u00ab").arg(text);
    }

    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        if (!Contexts_.contains(QLatin1String(context))) return {};
        return Marked(QString::fromUtf8(source));
    }

private:
    QStringList Contexts_;
};

}  // namespace pace::testing
