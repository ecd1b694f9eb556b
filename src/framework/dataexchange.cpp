/*
 * Carries the direction flag that CDialog::UpdateData hands to DoDataExchange.
 */
#include "dataexchange.h"

CDataExchange::CDataExchange(BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
{
}
