/*
 * Lays a report out on pages: it walks the rows in order, has BandSetter fill the bands and stacks
 * the blocks until the page's footer is reached. Composer keeps one open page, and place() closes
 * it and begins another when a block does not fit. Positions count from inside the margins until
 * endPage() shifts them. The rows printed on the open page are tracked in m_onPage, from which
 * headers and footers take their totals. Page numbers are filled in last, once the number of pages
 * is known.
 */
#include "platform/reports/composition.h"

#include "base/runtime_error.h"
#include "platform/reports/band_setter.h"

namespace dolvex {
namespace {

/// Drivers of roll printers refuse a longer page.
constexpr double longestRollPage = 2000;
/// What a page must have left between its header and its footer.
constexpr double leastRoom = 5;
constexpr double tolerance = 0.001;

/// Takes the marks that end within \a room off the top of \a block, and moves the others up. Marks never
/// stay for ever: at least those that begin at the very top are taken.
Block cutTop(Block& block, double room)
{
    // The cut moves up to the top of a text line that would be split: with a room of 10, a line
    // from 8 to 12 puts it at 8. A text at the very top does not move it, or nothing would be
    // taken.
    double cut = room;
    for (const Mark& mark : block.marks) {
        if (mark.style->object.isText() && mark.frame.bottom() > room && mark.frame.top() > tolerance)
            cut = std::min(cut, mark.frame.top());
    }

    Block top{.height = cut};
    Block rest{.height = block.height - cut};
    for (Mark& mark : block.marks) {
        const bool startsAbove = mark.frame.top() < cut - tolerance;
        // Boxes and lines are divided at the cut and leave a part on each side. Texts and pictures
        // stay whole and go where they begin.
        const bool crosses =
            startsAbove && mark.frame.bottom() > cut && mark.style->object.kind <= ObjectKind::Line;
        if (startsAbove)
            top.marks.push_back(mark);
        if (crosses) {
            top.marks.back().frame.setBottom(cut);
            mark.frame.setTop(cut);
        }
        if (crosses || !startsAbove) {
            mark.frame.translate(0, -cut);
            rest.marks.push_back(std::move(mark));
        }
    }
    block = std::move(rest);
    return top;
}

// The constructor composes the whole report; takePages() then moves the pages out, so it serves
// once.
class Composer {
public:
    Composer(const ReportDefinition& definition, ReportData& data, bool namesForValues)
        : m_definition(definition)
        , m_data(data)
        , m_setter(definition, data, namesForValues)
        , m_size(definition.page.size())
        , m_all{0, data.rowCount()}
    {
        // beginPage() works out the footer's place from this height, so it must be set before the
        // first page begins.
        if (definition.page.isRoll())
            m_size.setHeight(longestRollPage);
        beginFirstPage();
        // compose() sets the flag only when there are no rows, so placeRows() adds nothing and
        // this one detail band shows the layout.
        if (namesForValues)
            place(m_setter.set(BandKind::Detail, 0, m_all), 0);
        placeRows(m_all, 1);
        place(m_setter.set(BandKind::Summary, lastOf(m_all), m_all), lastOf(m_all));
        endPage();
    }

    std::vector<Page> takePages() { return std::move(m_pages); }

private:
    // The end is exclusive, so {0, 5} gives 4. An empty range at 0 gives 0.
    static size_t lastOf(RowRange rows) { return std::max(rows.end, size_t{1}) - 1; }

    void placeRows(RowRange rows, int level)
    {
        for (size_t row = rows.first; row < rows.end;) {
            if (level > m_definition.groups.size()) {
                // A group's heading goes wherever its first row goes.
                Block block = std::exchange(m_headings, {});
                block.append(m_setter.set(BandKind::Detail, row, {0, row + 1}));
                place(std::move(block), row);
                // This must follow place(), which may have begun a page. When row 10 moves to a
                // new page, the old footer still covers rows 0 to 9 and the new page starts at 10.
                m_onPage.end = ++row;
                continue;
            }
            const QString& key = m_definition.groups[level - 1];
            // Keys A, A, B give the groups {0, 2} and {2, 3}. The search stops at the end of the
            // outer group, so an inner group ends with it even if its own key goes on.
            RowRange group{row, row + 1};
            while (group.end < rows.end && m_data.value(key, group.end) == m_data.value(key, row))
                ++group.end;
            m_headings.append(m_setter.set(BandKind::GroupHeader, row, group, level));
            placeRows(group, level + 1);
            place(m_setter.set(BandKind::GroupFooter, lastOf(group), group, level), lastOf(group));
            row = group.end;
        }
    }

    /// A block is kept whole unless no page could hold it.
    void place(Block block, size_t row)
    {
        while (block.height > room() + tolerance) {
            // Measured against a page that holds only its header. With 200 between header and
            // footer, a block of 150 moves whole to the next page, while one of 250 first fills
            // what is left here. As beginPage() ensures leastRoom, a new page can take a part and
            // the loop ends.
            const bool fitsNoPage = block.height > m_bottom - m_headerHeight + tolerance;
            if (fitsNoPage && room() >= leastRoom)
                m_page.append(cutTop(block, room()));
            endPage();
            beginPage(row);
        }
        m_page.append(std::move(block));
    }

    /// The title comes before the page's header, unless the two do not fit on one page.
    void beginFirstPage()
    {
        beginPage(0);
        Block title = m_setter.set(BandKind::Title, 0, m_all);
        if (title.height > room())
            return place(std::move(title), 0);
        title.append(std::move(m_page));
        m_page = std::move(title);
    }

    double room() const { return m_bottom - m_page.height; }

    void beginPage(size_t row)
    {
        m_onPage.first = m_onPage.end;
        // Totals in the header cover the rows of the pages before this one, so on the first page
        // they cover none.
        Block header = m_setter.set(BandKind::PageHeader, row, {0, m_onPage.first});
        m_headerHeight = header.height;
        m_page.append(std::move(header));
        // The footer is set here only for its height, as the page has no rows yet. A sheet of
        // 279.4 with margins of 12 and a footer of 10 gives 245.4.
        m_bottom = m_size.height() - 2 * m_definition.page.margin
                   - m_setter.set(BandKind::PageFooter, row, m_onPage).height;
        if (m_bottom - m_headerHeight < leastRoom || m_size.width() < leastRoom)
            throw RuntimeError(ErrorNumber::InvalidArgument,
                               "El encabezado y el pie no dejan lugar en la página.");
    }

    void endPage()
    {
        const PageSetup& setup = m_definition.page;
        // On a sheet this pushes the footer to the foot of the page; on a roll it follows the last
        // block.
        if (!setup.isRoll())
            m_page.height = m_bottom;
        m_page.append(m_setter.set(BandKind::PageFooter, lastOf(m_onPage), m_onPage));
        for (Mark& mark : m_page.marks)
            mark.frame.translate(setup.margin, setup.margin);
        const double length =
            setup.isRoll() ? std::max(m_page.height + 2 * setup.margin, leastRoom) : m_size.height();
        m_pages.push_back({{m_size.width(), length}, std::exchange(m_page, {}).marks});
    }

    const ReportDefinition& m_definition;
    ReportData& m_data;
    BandSetter m_setter;
    QSizeF m_size;
    RowRange m_all;

    std::vector<Page> m_pages;
    Block m_page;
    Block m_headings;
    RowRange m_onPage;
    double m_headerHeight = 0;
    double m_bottom = 0; ///< Where the page's footer begins.
};

void numberPages(std::vector<Page>& pages)
{
    const QString count = QString::number(pages.size());
    int number = 0;
    for (Page& page : pages) {
        const QString own = QString::number(++number);
        for (Mark& mark : page.marks)
            mark.text.replace(pageNumberMark, own).replace(pageCountMark, count);
    }
}

} // namespace

Document compose(WorkAreas& areas, const ReportDefinition& definition, const ReportRequest& request)
{
    ReportData data(areas, definition, request);
    Document document{.name = definition.name(),
                      .printer = definition.printer,
                      .landscape = definition.page.landscape && !definition.page.isRoll(),
                      .rowCount = data.rowCount(),
                      .pages =
                          Composer(definition, data, request.sample && data.rowCount() == 0).takePages()};
    numberPages(document.pages);
    return document;
}

} // namespace dolvex
