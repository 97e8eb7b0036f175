Folha Alfa
tipo=folha
msg=Layout de exemplo do sistema fictício Folha Alfa: verbas, colaboradores, dependentes, cargos e contratos.
