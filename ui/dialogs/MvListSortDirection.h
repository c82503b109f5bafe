#pragma once
// The direction of a manager list's next column-click sort: ascending at
// first, flipped after every sort. Each list has one for the whole run,
// shared by every opening of its dialog.

#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvListSortDirection
{
public:
    // The direction for this sort; the next one goes the other way.
    bool TakeAscending()
    {
        const bool ascending = m_ascending;
        m_ascending = !m_ascending;
        return ascending;
    }
    bool IsAscending() const { return m_ascending; }
    void SetAscending(bool ascending) { m_ascending = ascending; }

private:
    bool m_ascending = true;
};

// Lower-cased byte by byte (ASCII letters only) and compared bytewise;
// equal texts keep their order.
void MvSortTextsIgnoringCase(std::vector<std::string>& texts, bool ascending);
// Sorts a report list's rows with a list-control sort callback
// (MvCompareNamesForSort, MvCompareStringsForSort) over one datum per row,
// in row order (0: the row has none); the data is taken off the rows
// again, as it points to what the caller keeps only for the sort.
void MvSortReportRows(wxListCtrl& list, const std::vector<wxIntPtr>& data, wxListCtrlCompare compare, bool ascending);
// ASCII lower-casing byte by byte; other bytes (UTF-8 sequences) unchanged.
std::string MvLowerCaseBytes(const std::string& text);

MV_NAMESPACE_END
