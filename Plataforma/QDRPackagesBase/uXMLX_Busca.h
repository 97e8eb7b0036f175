// Searches of a loaded XML document by element name at any depth, as the readers of returns
// use them: the first element of a name below a node, every one of them in document order,
// and the value of the first one as text, integer or exact decimal money. Names are compared
// by local name (a prefix in the document does not matter).
#pragma once

#include <string>
#include <vector>

#include "VCL/Currency.h"
#include "uXMLX_Doc.h"
#include "uXMLX_Node.h"

// The first element named prNome below prNo (prNo itself excluded), in document order; the
// null node when there is none.
TXMLX_Node GetFirstNodeName(const TXMLX_Node& prNo, const std::string& prNome);
// The same below the document: the document element itself counts.
TXMLX_Node GetFirstNodeName(const TXMLX_Doc& prDoc, const std::string& prNome);
// Every element named prNome below prNo (nested ones too), in document order; empty when none.
std::vector<TXMLX_Node> GetListNodes(const TXMLX_Node& prNo, const std::string& prNome);
std::vector<TXMLX_Node> GetListNodes(const TXMLX_Doc& prDoc, const std::string& prNome);

// Text of the first element named prNome below prNo, trimmed; "" when absent.
std::string GetFirstNodeValueByName_Str(const TXMLX_Node& prNo, const std::string& prNome);
// The same read as an integer; 0 when absent or empty. Raises EConvertError for a text that
// is not an integer.
int GetFirstNodeValueByName_Int(const TXMLX_Node& prNo, const std::string& prNome);
// The same read as an xs:decimal into money, rounded half away from zero to four decimals,
// without floating point; 0 when absent or empty. Raises EConvertError for a text that is not
// a decimal ("1.234" is one and a quarter thousandths more than 1.23, never 1234).
Currency GetFirstNodeValueByName_Cur(const TXMLX_Node& prNo, const std::string& prNome);

// An xs:decimal text ("-12.34567", "+.5", "7") as money, as above.
Currency DecimalXMLParaMoeda(const std::string& prTexto);
