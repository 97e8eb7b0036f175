Folha Alfa
tipo=folha
msg=Layout de exemplo do sistema fictício Folha Alfa: colaboradores, dependentes e verbas.
