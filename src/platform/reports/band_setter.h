#pragma once

#include "platform/reports/document.h"
#include "platform/reports/report_data.h"

namespace dolvex {

/// Bands filled in and stacked, but not yet on a page.
struct Block {
    std::vector<Mark> marks;
    double height = 0;

    void append(Block below);
};

/// Fills the bands of a definition with the values of its rows.
class BandSetter {
public:
    /// With \a namesForValues each field shows its name, and no condition hides anything.
    BandSetter(const ReportDefinition& definition, ReportData& data, bool namesForValues);

    /// All the bands of a kind, or of a group's \a level. Fields read \a row, and totals cover \a scope.
    Block set(BandKind kind, size_t row, RowRange scope, int level = 0);

private:
    struct Member {
        std::shared_ptr<const Style> style;
        QImage picture;
    };
    struct PreparedBand {
        Band band;
        std::vector<Member> members;
    };

    Block setBand(const PreparedBand& prepared, size_t row, RowRange scope);
    double setText(Block& block, const std::shared_ptr<const Style>& style, const QString& text) const;
    QString textOf(const ReportObject& object, size_t row, RowRange scope);
    bool holds(const QString& condition, size_t row) const;

    const ReportDefinition& m_definition;
    ReportData& m_data;
    bool m_namesForValues;
    std::vector<PreparedBand> m_bands;
};

} // namespace dolvex
